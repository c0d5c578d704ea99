#pragma once
// The zoom a level starts at (ZooMBase of the game's settings file): how much of a level picture
// the first view shows, and how big the picture must be to stay sharp.
#include <filesystem>

#include "core/result.h"

namespace quorp {

Result<float> ReadStartZoom(const std::filesystem::path& settings_file);

}  // namespace quorp
