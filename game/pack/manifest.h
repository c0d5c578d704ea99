#pragma once
// manifest.xml of a level pack: <pack><mode name="easy" NumberOfLevel="119"/>...</pack>, one mode
// element per mode folder. NumberOfLevel is the index of the last level, so mode m has
// NumberOfLevel[m] + 1 levels; it is 0 to 449, since the save holds 450 levels per mode.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "game/pack/pack_layout.h"
#include "game/pack/pack_problem.h"

namespace quorp {

struct PackManifest {
    // -1 for a mode the manifest does not give (it then has no levels).
    std::array<int, kModeCount> NumberOfLevel = {-1, -1, -1, -1};

    bool operator==(const PackManifest&) const = default;
};

// Reads the manifest text, adding every fault to `problems`; what could be read is returned.
PackManifest ParseManifest(std::string_view text, std::vector<PackProblem>& problems);

// The manifest of the pack at `pack`, or the first fault.
Result<PackManifest> ReadManifest(const std::filesystem::path& pack);

std::string ManifestXml(const PackManifest& manifest);

}  // namespace quorp
