#include "game/pack/pack_content_check.h"

#include <cmath>
#include <map>
#include <string>

#include "core/files.h"
#include "core/formats.h"
#include "core/picture_header.h"
#include "game/model/special_characters.h"
#include "game/pack/manifest.h"
#include "game/pack/pack_layout.h"
#include "game/pack/picture_detail.h"
#include "game/pack/picture_file.h"
#include "game/pack/text_table_entries.h"
#include "services/file_services.h"

namespace quorp {
namespace {

struct Answer {
    std::string value;
    int line = 0;
};

// Level key -> the answer the game reads (the last entry of the key), of one language's table.
std::map<std::string, Answer> LevelAnswers(const std::filesystem::path& pack, int Lang) {
    std::map<std::string, Answer> answers;
    Result<std::vector<std::uint8_t>> bytes =
        ReadWholeFile((pack / TextTableFile(Lang)).string(), kMaxPackagedFileBytes);
    if (!bytes) return answers;
    std::vector<PackProblem> ignored;  // the start-up check reports a malformed table
    for (TextEntry& entry :
         ReadTableEntries(std::string(bytes->begin(), bytes->end()), TextTableFile(Lang), ignored)) {
        answers[entry.key] = {std::move(entry.value), entry.line};
    }
    return answers;
}

void CheckAnswers(const std::filesystem::path& pack, const PackManifest& manifest,
                  std::vector<PackProblem>& problems) {
    for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
        const std::string file = TextTableFile(Lang);
        const std::map<std::string, Answer> answers = LevelAnswers(pack, Lang);
        std::map<std::string, std::string> first_use;  // answer -> level key
        for (int m = 0; m < kModeCount; ++m) {
            for (int index = 0; index <= manifest.NumberOfLevel[m]; ++index) {
                const std::string key = LevelAnswerKey(m, index);
                auto found = answers.find(key);
                if (found == answers.end()) continue;
                const Answer& answer = found->second;
                if (index == 0 &&
                    ToUtf16(answer.value).size() < static_cast<std::size_t>(kFirstLevelMinLength)) {
                    problems.push_back({file, answer.line, key,
                                        "\"" + answer.value + "\" opens mode " +
                                            std::string(kModeFolders[m]) + ": a first level has at least " +
                                            std::to_string(kFirstLevelMinLength) + " characters"});
                }
                if (auto [earlier, fresh] = first_use.emplace(answer.value, key); !fresh) {
                    problems.push_back({file, answer.line, key,
                                        "\"" + answer.value + "\" is also the answer of " + earlier->second});
                }
            }
        }
    }
}

void CheckPicture(const std::filesystem::path& path, const std::string& file, float zoom,
                  std::vector<PackProblem>& problems) {
    Result<std::vector<std::uint8_t>> bytes = ReadPictureFile(path, "level picture");
    if (!bytes) return;  // the start-up check reports it
    Result<PictureHeader> header = ReadJpegHeader(*bytes);
    if (!header) return;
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
    if (!pixels) return;
    if (const double detail = CentreDetail(*pixels, zoom); detail < kMinCentreDetail) {
        problems.push_back({file, 0, "",
                            "the first view (the centre at the start zoom) is one flat colour: " +
                                std::to_string(static_cast<int>(detail * 1000)) +
                                " of every 1000 pixels differ from it"});
    }
}

}  // namespace

int MinLevelPictureSide(float zoom) {
    return static_cast<int>(std::ceil(kPictureFrameSide * zoom / kMaxEnlargement));
}

std::vector<PackProblem> CheckPackContent(const std::filesystem::path& pack, float zoom) {
    std::vector<PackProblem> problems;
    Result<PackManifest> manifest = ReadManifest(pack);
    if (!manifest) return problems;  // the start-up check reports it
    CheckAnswers(pack, *manifest, problems);
    for (int m = 0; m < kModeCount; ++m) {
        for (int index = 0; index <= manifest->NumberOfLevel[m]; ++index) {
            const std::filesystem::path path = LevelPicturePath(pack, m, index);
            CheckPicture(path, path.lexically_relative(pack).generic_string(), zoom, problems);
        }
    }
    return problems;
}

}  // namespace quorp
