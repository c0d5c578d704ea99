#pragma once
// DataGame as one JSON object with its 20 members in file order: board rows as UTF-8 strings (half
// of a surrogate pair, which no save file can hold, as U+FFFD),
// link lists and LevelIds as arrays of numbers, LastRateDate as "YYYY-MM-DDTHH:MM:SS.fffffff"
// with its kind, ActualZoom as the shortest decimal that reads back as the same float.
#include <string>

#include "game/save/data_game.h"

namespace quorp {

std::string DataGameToJson(const DataGame& record);

}  // namespace quorp
