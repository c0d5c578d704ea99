#pragma once
// Which modes the title opens: easy from the start, the others once the levels solved in all
// modes together reach their threshold; a mode whose every level is solved has nothing to open.
#include <array>

#include "game/model/rules.h"
#include "game/save/data_game.h"

namespace quorp {

// The levels solved in all four modes together.
int SolvedLevels(const DataGame& progress);

// Whether `mode` (0..3) is open with `solvedLevels` solved in all modes.
bool ModeUnlocked(const Rules& rules, int mode, int solvedLevels);

// Whether every level of `mode` is solved; `lastLevel` holds each mode's last level number, so a
// mode of lastLevel + 1 levels.
bool ModeFinished(const DataGame& progress, const std::array<int, 4>& lastLevel, int mode);

}  // namespace quorp
