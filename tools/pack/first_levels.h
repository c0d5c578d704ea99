#pragma once
// The hand-chosen first levels of each mode (tools/pack/words/first_levels.txt): lines of
//   mode<TAB>id
// in play order, where mode is a mode folder (easy, medium, hard, spe); # comments and blank lines
// are ignored.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "game/pack/pack_layout.h"

namespace quorp {

struct FirstLevel {
    std::string id;
    std::string place;  // "first_levels.txt:4"
};

using FirstLevels = std::array<std::vector<FirstLevel>, kModeCount>;

// An unknown mode or an id listed twice fails, naming the line.
Result<FirstLevels> ParseFirstLevels(std::string_view text, const std::string& file_name);

// The file's levels; no file means no hand choice.
Result<FirstLevels> ReadFirstLevels(const std::filesystem::path& file);

}  // namespace quorp
