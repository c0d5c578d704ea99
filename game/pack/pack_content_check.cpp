/*
 * Applies the content rules in two passes over the levels the manifest gives. The first looks up
 * the answers of each language and compares them across modes; the second reads each level
 * picture, checks its size and measures its first view. Unfair views are gathered apart, because
 * whether they are problems depends on the tally of the whole pack. What cannot be read or decoded
 * is skipped here without a report.
 */
#include "game/pack/pack_content_check.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "core/formats.h"
#include "core/picture_header.h"
#include "game/model/special_characters.h"
#include "game/pack/first_view.h"
#include "game/pack/manifest.h"
#include "game/pack/pack_answers.h"
#include "game/pack/pack_layout.h"
#include "game/pack/picture_file.h"

namespace quorp {
namespace {

void CheckAnswers(const std::filesystem::path& pack, const PackManifest& manifest,
                  std::vector<PackProblem>& problems) {
    for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
        const std::string file = TextTableFile(Lang);
        const std::map<std::string, PackAnswer> answers = ReadPackAnswers(pack, Lang);
        // Made anew for each language but shared by its modes: the same word in two languages is
        // no clash, in two modes of one language it is.
        std::map<std::string, std::string> first_use;  // answer -> level key
        for (int m = 0; m < kModeCount; ++m) {
            for (int index = 0; index <= manifest.NumberOfLevel[m]; ++index) {
                const std::string key = LevelAnswerKey(m, index);
                auto found = answers.find(key);
                if (found == answers.end()) continue;
                const PackAnswer& answer = found->second;
                // Length is counted in UTF-16 units, not UTF-8 bytes: "café" is 4 units though 5
                // bytes, so it is too short for a first level.
                if (index == 0 &&
                    ToUtf16(answer.value).size() < static_cast<std::size_t>(kFirstLevelMinLength)) {
                    problems.push_back({file, answer.line, key,
                                        "\"" + answer.value + "\" opens mode " +
                                            std::string(kModeFolders[m]) + ": a first level has at least " +
                                            std::to_string(kFirstLevelMinLength) + " characters"});
                }
                // A failed emplace leaves the first level's key in place, so a third use of an
                // answer also names the first level, not the second.
                if (auto [earlier, fresh] = first_use.emplace(answer.value, key); !fresh) {
                    problems.push_back({file, answer.line, key,
                                        "\"" + answer.value + "\" is also the answer of " + earlier->second});
                }
            }
        }
    }
}

// Rounds instead of truncating, as the product can fall just under a whole number: 0.29 * 100 is
// 28.999999999999996 and must give 29.
int Percent(double share) {
    return static_cast<int>(std::lround(share * 100));
}

// The picture's problems; its first view's share of one colour when it decodes.
std::optional<double> CheckPicture(const std::filesystem::path& path, const std::string& file, float zoom,
                                   std::vector<PackProblem>& problems) {
    Result<std::vector<std::uint8_t>> bytes = ReadPictureFile(path, "level picture");
    if (!bytes) return std::nullopt;  // the start-up check reports it
    // The header comes before the full decode, so a wrong size is reported even for a picture that
    // then fails to decode. A size problem does not stop the first view from being measured.
    Result<PictureHeader> header = ReadJpegHeader(*bytes);
    if (!header) return std::nullopt;
    const int min_side = MinLevelPictureSide(zoom);
    if (header->width != header->height) {
        problems.push_back({file, 0, "",
                            std::to_string(header->width) + " x " + std::to_string(header->height) +
                                " pixels: a level picture is square"});
    } else if (header->width < min_side) {
        problems.push_back({file, 0, "",
                            std::to_string(header->width) + " pixels a side, enlarged more than " +
                                std::to_string(static_cast<int>(kMaxEnlargement)) + "x on screen: at least " +
                                std::to_string(min_side) + " needed"});
    }
    Result<Texture> pixels = DecodeJpegPixels(*bytes);
    if (!pixels) return std::nullopt;
    return FirstViewShare(*pixels, zoom);
}

}  // namespace

// The frame side times the zoom is the size the whole picture takes on screen; dividing by the
// allowed enlargement gives the pixels needed. Zoom 1.5 gives 800 * 1.5 / 2 = 600, and a fraction
// is rounded up so that the limit holds.
int MinLevelPictureSide(float zoom) {
    return static_cast<int>(std::ceil(kPictureFrameSide * zoom / kMaxEnlargement));
}

ContentCheck CheckPackContent(const std::filesystem::path& pack, float zoom) {
    ContentCheck content;
    Result<PackManifest> manifest = ReadManifest(pack);
    if (!manifest) return content;  // the start-up check reports it
    CheckAnswers(pack, *manifest, content.problems);
    std::vector<PackProblem> unfair;
    for (int m = 0; m < kModeCount; ++m) {
        for (int index = 0; index <= manifest->NumberOfLevel[m]; ++index) {
            const std::filesystem::path path = LevelPicturePath(pack, m, index);
            const std::string file = path.lexically_relative(pack).generic_string();
            const std::optional<double> share = CheckPicture(path, file, zoom, content.problems);
            if (!share) continue;
            // Counts only levels whose picture decoded, so unreadable ones do not loosen the limit
            // below.
            ++content.first_views.levels;
            if (IsFairFirstView(*share)) continue;
            ++content.first_views.unfair;
            char percent[16];  // a tenth of a percent: 85.2 is over the limit where 85 would not show it
            std::snprintf(percent, sizeof percent, "%.1f%%", *share * 100);
            unfair.push_back({file, 0, "",
                              "the first view (the centre at the start zoom) is " + std::string(percent) +
                                  " one colour, over " + std::to_string(Percent(kMaxFirstViewShare)) + "%"});
        }
    }
    // Compared as fractions, without rounding: 465 levels allow 4.65, so 4 unfair views pass and 5
    // do not. Under 100 levels a single one is too many. Once over the limit, all the unfair
    // levels are listed, after the other problems.
    if (content.first_views.unfair > content.first_views.levels * kMaxUnfairFirstViews) {
        content.problems.insert(content.problems.end(), unfair.begin(), unfair.end());
    }
    return content;
}

std::string FirstViewLine(const FirstViewTally& tally) {
    return "first view: " + std::to_string(tally.unfair) + " of " + std::to_string(tally.levels) +
           " levels show one colour over " + std::to_string(Percent(kMaxFirstViewShare)) + "% (at most " +
           std::to_string(Percent(kMaxUnfairFirstViews)) + "% may)";
}

}  // namespace quorp
