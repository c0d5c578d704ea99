#pragma once
// A decoded save record whose values lie outside what the game can play is brought into range
// rather than thrown away: each change comes back described, for the log.
#include <array>
#include <string>
#include <vector>

#include "game/save/data_game.h"

namespace quorp {

// What the game that loads a save can hold beyond the format itself.
struct SaveRules {
    std::int32_t gameVersion = 0;
    // Per mode, the index of the last level of the pack (-1: the mode has none).
    std::array<int, DataGame::kModes> lastLevel{};
    // The zoom a level picture starts at, the largest it can have.
    float zoomBase = 1;
};

// What every save may hold: star and ad counts within 0..kMaxCount, level counts within
// 0..kMaxLevels, a playable board for each of the four modes (a board that cannot be used is
// replaced by a fresh one, lists past the fourth are dropped).
std::vector<std::string> MendDataGame(DataGame& record);
// What this game can hold: a mode solved past the pack's last level counts as finished, with a
// fresh board; a zoom that is not a number or above the starting zoom becomes the starting zoom,
// as a zoom below 1 does at every load.
std::vector<std::string> FitDataGameToGame(DataGame& record, const SaveRules& rules);

}  // namespace quorp
