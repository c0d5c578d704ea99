#pragma once
// The start-up check of the level pack: the game refuses to run on a broken one.
#include <filesystem>

#include "platform/result.h"

namespace quorp {

// Every problem of the pack, one per line, or Ok.
Status CheckGamePack(const std::filesystem::path& pack);

}  // namespace quorp
