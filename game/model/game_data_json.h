#pragma once
// Every Game field under its own name, as one JSON object : board
// rows as strings, per-mode lists as arrays.
#include "core/json.h"

namespace quorp {

class Game;

Json GameDataJson(const Game& game);

}  // namespace quorp
