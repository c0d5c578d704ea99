#pragma once
// Whether the game would load a save file: it is readable, holds a DataGame, carries the game's
// data version and valid content. The reason comes back as the error.
#include <cstdint>
#include <string>

#include "platform/result.h"
#include "save/data_game.h"

namespace quorp {

// A save is about 11 KB; anything far larger is not one, and is not read into memory.
inline constexpr std::uint64_t kMaxSaveBytes = 1 << 20;

// The record of a readable save file, whatever its version and content.
Result<DataGame> LoadSaveFile(const std::string& path);
// The record when the game would load it: readable, of `game_version`, with valid content.
Result<DataGame> LoadUsableSave(const std::string& path, std::int32_t game_version);
Status CheckSaveFile(const std::string& path, std::int32_t game_version);

}  // namespace quorp
