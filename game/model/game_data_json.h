#pragma once
// Every Game field under its own name, as one JSON object : board
// rows as strings, per-mode lists as arrays.
#include <string>

namespace quorp {

class Game;

std::string GameDataJson(const Game& game);

}  // namespace quorp
