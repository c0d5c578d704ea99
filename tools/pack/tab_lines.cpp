/*
 * Loads hand-kept text files and cuts their data lines into fields, leaving the meaning and number
 * of the columns to the caller.
 */
#include "tools/pack/tab_lines.h"

#include <fstream>
#include <sstream>

namespace quorp {

std::vector<TabLine> ReadTabLines(std::string_view text, const std::string& file_name) {
    std::vector<TabLine> lines;
    std::istringstream in{std::string(text)};
    std::string line;
    // Skipped lines are counted too, so `place` gives the line's real position in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line.starts_with('#')) continue;
        TabLine& data = lines.emplace_back();
        data.place = file_name + ":" + std::to_string(number);
        std::size_t start = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
            data.fields.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        // The rest after the last tab is a field even when empty, so two tabs always give three
        // fields.
        data.fields.push_back(line.substr(start));
    }
    return lines;
}

Result<std::string> ReadHandKeptFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed opening still shows here. An empty file is no failure: copying nothing marks
    // `text`, not `in`.
    if (!in) return Fail(file.string() + ": cannot be read");
    return text.str();
}

}  // namespace quorp
