/*
 * Turns the text of the hand-kept list into a map from picture id to point, giving up at the first
 * line that is malformed or repeats an id.
 */
#include "tools/pack/detail_points.h"

#include <charconv>

#include "tools/pack/tab_lines.h"

namespace quorp {
namespace {

// The whole field has to parse: "0.5" gives 0.5, while "0.5x" stops before the end and gives
// nothing. 0 and 1 themselves pass.
std::optional<double> Fraction(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || std::from_chars(text.data(), end, value).ptr != end || value < 0 || value > 1)
        return std::nullopt;
    return value;
}

}  // namespace

Result<DetailPoints> ParseDetailPoints(std::string_view text, const std::string& file_name) {
    DetailPoints points;
    for (const TabLine& line : ReadTabLines(text, file_name)) {
        // The field count is tested before fields 1 and 2 are indexed, so a short line ends in the
        // shared failure below.
        const std::optional<double> across =
            line.fields.size() == 3 ? Fraction(line.fields[1]) : std::nullopt;
        const std::optional<double> down = line.fields.size() == 3 ? Fraction(line.fields[2]) : std::nullopt;
        if (line.fields[0].empty() || !across || !down)
            return Fail(
                line.place +
                ": a line is a picture id, a tab, a fraction across, a tab and a fraction down (0 to 1)");
        // emplace leaves an existing entry untouched, so its place still names the earlier line.
        if (auto [earlier, fresh] = points.emplace(line.fields[0], HandDetail{{*across, *down}, line.place});
            !fresh)
            return Fail(line.place + ": " + line.fields[0] + " is also listed at " + earlier->second.place);
    }
    return points;
}

Result<DetailPoints> ReadDetailPoints(const std::filesystem::path& file) {
    return ReadHandKeptFileIfThere<DetailPoints>(file, ParseDetailPoints);
}

}  // namespace quorp
