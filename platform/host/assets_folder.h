#pragma once
// Where the game finds its assets when --assets is not given.
#include <filesystem>

namespace quorp {

// An installed game keeps them in ../share/quorp/assets beside its bin/ folder; a build stages them
// in "assets" next to the executable. The first that exists; the build's when neither does, so that
// the message about a missing folder names where the build puts it.
std::filesystem::path DefaultAssetsFolder(const std::filesystem::path& executableFolder);

}  // namespace quorp
