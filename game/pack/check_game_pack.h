#pragma once
// The start-up check of the game's content: the game refuses to run on a broken level pack or
// without its letter pictures.
#include <filesystem>

#include "core/result.h"

namespace quorp {

// Every problem of the level pack <assets>/pack and of the letter pictures, one per line, or Ok.
Status CheckGameAssets(const std::filesystem::path& assets);

}  // namespace quorp
