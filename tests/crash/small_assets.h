#pragma once
// An assets folder for the kill runs that starts fast: links to the real assets, with a level
// pack cut to its first levels of each mode (the start-up checks every picture of the pack, which
// would be most of each short run).
#include <filesystem>

#include "platform/result.h"

namespace quorp {

Status MakeSmallAssets(const std::filesystem::path& assets, const std::filesystem::path& small,
                       int lastLevel);

}  // namespace quorp
