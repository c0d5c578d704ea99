/*
 * Connects the placement text to its file and to the live window. Reading goes through the size
 * limit, the parser and the displays of the moment, and a failure at any step just means no saved
 * place.
 */
#include "platform/desktop/window_placement_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"

namespace quorp {

std::optional<WindowPlacement> SavedPlacement(const std::filesystem::path& file) {
    // Four ints of at most 11 characters, three spaces and a newline take 48 bytes, so whatever
    // SavePlacement writes fits.
    constexpr std::uint64_t kLongest = 64;  // four numbers
    Result<std::optional<std::vector<std::uint8_t>>> read = ReadRegularFile(file.string(), kLongest);
    if (!read || !*read) return std::nullopt;
    const std::vector<std::uint8_t>& bytes = **read;
    std::optional<WindowPlacement> saved =
        ParsePlacement(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!saved) return std::nullopt;
    return PlacementOnDisplays(*saved, DesktopWindow::Displays());
}

Status SavePlacement(const std::filesystem::path& file, const DesktopWindow& window) {
    std::optional<WindowPlacement> placement = window.placement();
    // Having no place to save counts as success, and the file is left untouched.
    if (!placement) return Ok{};
    const std::string text = FormatPlacement(*placement);
    return WriteFileAtomically(file.string(),
                               {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace quorp
