#include "tools/pack/first_levels.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace quorp {

Result<FirstLevels> ParseFirstLevels(std::string_view text, const std::string& file_name) {
    FirstLevels levels;
    std::unordered_map<std::string, std::string> places;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line.starts_with('#')) continue;
        const std::string place = file_name + ":" + std::to_string(number);
        const std::size_t tab = line.find('\t');
        const std::string mode = line.substr(0, tab);
        const std::string id = tab == std::string::npos ? "" : line.substr(tab + 1);
        auto folder = std::find(kModeFolders.begin(), kModeFolders.end(), mode);
        if (folder == kModeFolders.end() || id.empty() || id.find('\t') != std::string::npos)
            return Fail(place + ": a line is a mode (easy, medium, hard, spe), a tab and a picture id");
        if (auto [earlier, fresh] = places.emplace(id, place); !fresh)
            return Fail(place + ": " + id + " is also listed at " + earlier->second);
        levels[folder - kModeFolders.begin()].push_back({id, place});
    }
    return levels;
}

Result<FirstLevels> ReadFirstLevels(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return FirstLevels{};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) return Fail(file.string() + ": cannot be read");
    return ParseFirstLevels(text.str(), file.filename().string());
}

}  // namespace quorp
