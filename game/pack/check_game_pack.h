#pragma once
// The start-up check of the game's content: the game refuses to run on a broken level pack or
// without its letter pictures.
#include <filesystem>

#include "core/result.h"

namespace quorp {

// Every problem of the level pack `pack` (the assets' own is <assets>/pack) and of the letter
// pictures of the assets, one per line, or Ok.
Status CheckGameAssets(const std::filesystem::path& assets, const std::filesystem::path& pack);

}  // namespace quorp
