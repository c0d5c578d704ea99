/*
 * Sorts the hand-kept picture ids into one list per mode, in the order of their lines, and fails
 * at the first malformed line or repeated id.
 */
#include "tools/pack/first_levels.h"

#include <algorithm>
#include <unordered_map>

#include "tools/pack/tab_lines.h"

namespace quorp {

Result<FirstLevels> ParseFirstLevels(std::string_view text, const std::string& file_name) {
    FirstLevels levels;
    std::unordered_map<std::string, std::string> places;
    for (const TabLine& line : ReadTabLines(text, file_name)) {
        auto folder = std::find(kModeFolders.begin(), kModeFolders.end(), line.fields[0]);
        if (folder == kModeFolders.end() || line.fields.size() != 2 || line.fields[1].empty())
            return Fail(line.place + ": a line is a mode (easy, medium, hard, spe), a tab and a picture id");
        const std::string& id = line.fields[1];
        // One map serves all modes, so an id listed under easy cannot come again under hard
        // either.
        if (auto [earlier, fresh] = places.emplace(id, line.place); !fresh)
            return Fail(line.place + ": " + id + " is also listed at " + earlier->second);
        // A mode's index is its folder's position in kModeFolders: the third folder fills
        // levels[2].
        levels[folder - kModeFolders.begin()].push_back({id, line.place});
    }
    return levels;
}

Result<FirstLevels> ReadFirstLevels(const std::filesystem::path& file) {
    return ReadHandKeptFileIfThere<FirstLevels>(file, ParseFirstLevels);
}

}  // namespace quorp
