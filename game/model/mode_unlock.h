#pragma once
// Which modes the title opens: easy from the start, the others once the levels solved in all
// modes together reach their threshold; a mode whose every level is solved has nothing to open.
#include <array>

#include "game/model/rules.h"
#include "game/save/data_game.h"

namespace quorp {

// The levels solved in all four modes together.
int SolvedLevels(const DataGame& progress);

// The levels to solve, in all modes together, that open `mode` (0..3) in a pack whose modes have
// `lastLevel` + 1 levels: the rules' threshold, but never more than the levels of the modes that open
// before it, or a small pack (a quiz of a dozen photos) would never open its other modes.
int UnlockThreshold(const Rules& rules, const std::array<int, 4>& lastLevel, int mode);

// Whether `mode` (0..3) is open with `solvedLevels` solved in all modes.
bool ModeUnlocked(const Rules& rules, const std::array<int, 4>& lastLevel, int mode, int solvedLevels);

// Whether every level of `mode` is solved; `lastLevel` holds each mode's last level number, so a
// mode of lastLevel + 1 levels.
bool ModeFinished(const DataGame& progress, const std::array<int, 4>& lastLevel, int mode);

}  // namespace quorp
