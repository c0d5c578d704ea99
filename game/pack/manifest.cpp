/*
 * Turns manifest text into the last level index of each mode and back again. ParseManifest
 * collects faults and carries on past a bad mode element, so one pass can report several; it stops
 * early only when the XML does not parse or has no pack element. ReadManifest loads the file and
 * fails on the first of those faults. ManifestXml writes the same form from the mode folder names.
 */
#include "game/pack/manifest.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "core/formats.h"
#include "game/save/data_game.h"

namespace quorp {
namespace {

// The save keeps the levels of a mode in 450 columns, so no mode may go past index 449.
constexpr int kLastLevelIndex = DataGame::kLevelIdColumns - 1;

// The last level index of a mode, or why the text is not one.
Result<int> ParseLevelIndex(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no part of the number, so "12a" is not
    // whole. An empty text does count as whole and is caught by its error code instead.
    const bool whole = end == text.data() + text.size();
    if (!whole || (error != std::errc{} && error != std::errc::result_out_of_range))
        return Fail("is not a level index");
    // On overflow from_chars leaves value at 0, so the sign has to come from the text:
    // "-99999999999" is negative, while "99999999999" goes on to the upper limit test.
    const bool negative = error == std::errc{} ? value < 0 : text.starts_with('-');
    if (negative) return Fail("is negative");
    if (error == std::errc::result_out_of_range || value > kLastLevelIndex) {
        return Fail("is more than " + std::to_string(kLastLevelIndex) +
                    ", the last level index the save has room for");
    }
    return value;
}

}  // namespace

PackManifest ParseManifest(std::string_view text, std::vector<PackProblem>& problems) {
    PackManifest manifest;
    const std::string file(kManifestFile);
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        // The parser gives a byte offset; it is turned into a line of the text for the report.
        problems.push_back({file, LineOfOffset(text, parsed.offset), "", parsed.description()});
        return manifest;
    }
    pugi::xml_node pack = document.child("pack");
    if (!pack) {
        problems.push_back({file, 0, "", "no <pack> element"});
        return manifest;
    }
    std::array<bool, kModeCount> seen{};
    for (pugi::xml_node mode : pack.children("mode")) {
        const int line = LineOfOffset(text, mode.offset_debug());
        const std::string name = mode.attribute("name").value();
        auto folder = std::find(kModeFolders.begin(), kModeFolders.end(), name);
        if (folder == kModeFolders.end()) {
            problems.push_back({file, line, "", "unknown mode \"" + name + "\""});
            continue;
        }
        const auto m = static_cast<std::size_t>(folder - kModeFolders.begin());
        // The first element of a mode wins; a repeat is reported and its count is not read.
        if (seen[m]) {
            problems.push_back({file, line, "", "mode \"" + name + "\" given twice"});
            continue;
        }
        // Set before the count is parsed, so a mode with a bad count is reported for that alone
        // and not as missing too. Its NumberOfLevel stays -1, and loops up to that index then run
        // over no levels.
        seen[m] = true;
        const std::string count = mode.attribute("NumberOfLevel").value();
        if (Result<int> last = ParseLevelIndex(count)) {
            manifest.NumberOfLevel[m] = *last;
        } else {
            problems.push_back(
                {file, line, "",
                 "mode \"" + name + "\": NumberOfLevel \"" + count + "\" " + last.error().message});
        }
    }
    for (std::size_t m = 0; m < kModeFolders.size(); ++m) {
        if (!seen[m])
            problems.push_back({file, 0, "", "mode \"" + std::string(kModeFolders[m]) + "\" is missing"});
    }
    return manifest;
}

Result<PackManifest> ReadManifest(const std::filesystem::path& pack) {
    std::ifstream in(pack / kManifestFile, std::ios::binary);
    if (!in) return Fail((pack / kManifestFile).string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<PackProblem> problems;
    PackManifest manifest = ParseManifest(text.str(), problems);
    // A manifest with any fault is refused whole, so callers never get a partly filled one from
    // here.
    if (!problems.empty()) return Fail(Describe(problems.front()));
    return manifest;
}

std::string ManifestXml(const PackManifest& manifest) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<pack>\n";
    for (std::size_t m = 0; m < kModeFolders.size(); ++m) {
        // A mode still at -1 is written as "-1", which ParseManifest refuses as negative, so fill
        // in all modes before writing.
        text += "    <mode name=\"" + std::string(kModeFolders[m]) + "\" NumberOfLevel=\"" +
                std::to_string(manifest.NumberOfLevel[m]) + "\"/>\n";
    }
    return text + "</pack>\n";
}

}  // namespace quorp
