#pragma once
// Whether the game would load a save file: it is readable, holds a DataGame, carries the game's
// data version and valid content. The reason comes back as the error.
#include <cstdint>
#include <string>

#include "platform/result.h"
#include "save/data_game.h"

namespace quorp {

Result<DataGame> LoadSaveFile(const std::string& path);
Status CheckSaveFile(const std::string& path, std::int32_t game_version);

}  // namespace quorp
