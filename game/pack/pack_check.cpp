#include "game/pack/pack_check.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

#include "core/files.h"
#include "core/formats.h"
#include "core/picture_header.h"
#include "game/model/special_characters.h"
#include "game/pack/answer_cleaning.h"
#include "game/pack/manifest.h"
#include "game/pack/pack_layout.h"
#include "game/pack/picture_file.h"
#include "game/pack/text_table_entries.h"
#include "game/pack/ui_text_keys.h"
#include "services/file_services.h"

namespace quorp {
namespace {

// A table or the manifest as text. A missing file is reported as `missing`; one that is not a
// plain file, cannot be read or is too large, by the reason.
Result<std::string> ReadTextFile(const std::filesystem::path& path, const std::string& missing) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return Fail(missing);
    Result<std::vector<std::uint8_t>> bytes = ReadWholeFile(path.string(), kMaxPackagedFileBytes);
    if (!bytes) return bytes.error();
    return std::string(bytes->begin(), bytes->end());
}

void CheckTable(int Lang, const PackManifest& manifest, const std::filesystem::path& pack,
                std::vector<PackProblem>& problems) {
    const std::string file = TextTableFile(Lang);
    Result<std::string> text = ReadTextFile(pack / file, "missing text table");
    if (!text) {
        problems.push_back({file, 0, "", text.error().message});
        return;
    }
    const std::size_t before = problems.size();
    std::unordered_map<std::string, TextEntry> latest;  // the game reads the last entry of a key
    for (TextEntry& entry : ReadTableEntries(*text, file, problems)) latest[entry.key] = std::move(entry);
    if (latest.empty() && problems.size() > before) return;  // malformed: reported once

    for (std::string_view key : kUiTextKeys) {
        if (!latest.contains(std::string(key)))
            problems.push_back({file, 0, std::string(key), "missing text"});
    }
    for (int m = 0; m < kModeCount; ++m) {
        for (int index = 0; index <= manifest.NumberOfLevel[m]; ++index) {
            const std::string key = LevelAnswerKey(m, index);
            auto found = latest.find(key);
            if (found == latest.end()) {
                problems.push_back({file, 0, key, "missing level answer"});
            } else if (Status usable = CheckAnswer(ToUtf16(found->second.value), Lang); !usable) {
                problems.push_back({file, found->second.line, key, usable.error().message});
            }
        }
    }
}

// The folders a level picture may be in, held open for the check: each mode's, and the top of the
// pack, where older packs keep them all.
struct PictureFolders {
    explicit PictureFolders(const std::filesystem::path& pack) : top(pack.string()) {
        for (std::string_view mode : kModeFolders)
            modes.push_back(std::make_unique<OpenFolder>((pack / mode).string()));
    }
    OpenFolder top;
    std::vector<std::unique_ptr<OpenFolder>> modes;
};

// The problem of one level picture, or Ok; it is looked for as LevelPicturePath looks for it.
Status CheckPicture(const PictureFolders& folders, const std::filesystem::path& pack, int mode, int index,
                    PictureCheck depth, std::string& file) {
    const std::string name = LevelPictureName(index);
    const std::string inMode = std::string(kModeFolders[mode]) + "/" + name;
    file = inMode;
    if (depth == PictureCheck::Header) {
        QUORP_TRY(head, ReadPictureFileHeadIfThere(*folders.modes[mode], name, "level picture"));
        if (!*head) {
            QUORP_TRY(atTop, ReadPictureFileHeadIfThere(folders.top, name, "level picture"));
            if (!*atTop) return Fail("missing level picture");
            file = name;
            head = std::move(atTop);
        }
        if (Result<PictureHeader> header = ReadJpegFrameHeader(**head); !header) return header.error();
        return Ok{};
    }
    struct stat status;
    if (folders.modes[mode]->Stat(name, status) != 0 && folders.top.Stat(name, status) == 0) file = name;
    // Decoded as the game decodes it, so that a picture the game would refuse fails here.
    QUORP_TRY(bytes, ReadPictureFile(pack / file, "level picture"));
    if (Result<Texture> decoded = DecodeJpegPixels(*bytes); !decoded) return decoded.error();
    return Ok{};
}

// Up to 8 workers check the pictures of a big pack side by side, each a run of levels: the files
// are many and small, so their opening, not the reading, is what takes the time.
constexpr std::size_t kMaxPictureWorkers = 8;
constexpr std::size_t kPicturesPerWorker = 128;

void CheckPictures(const PackManifest& manifest, const std::filesystem::path& pack, PictureCheck depth,
                   std::vector<PackProblem>& problems) {
    std::vector<std::pair<int, int>> levels;  // mode, index
    for (int m = 0; m < kModeCount; ++m)
        for (int index = 0; index <= manifest.NumberOfLevel[m]; ++index) levels.emplace_back(m, index);
    std::vector<std::optional<PackProblem>> found(levels.size());
    const PictureFolders folders(pack);
    const auto checkRun = [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            std::string file;
            if (Status sound = CheckPicture(folders, pack, levels[i].first, levels[i].second, depth, file);
                !sound)
                found[i] = PackProblem{file, 0, "", sound.error().message};
        }
    };
    const std::size_t workers = std::clamp<std::size_t>(
        levels.size() / kPicturesPerWorker, 1,
        std::min<std::size_t>(kMaxPictureWorkers, std::max(1u, std::thread::hardware_concurrency())));
    const std::size_t run = (levels.size() + workers - 1) / workers;
    std::vector<std::thread> others;
    for (std::size_t begin = run; begin < levels.size(); begin += run)
        others.emplace_back(checkRun, begin, std::min(begin + run, levels.size()));
    checkRun(0, std::min(run, levels.size()));
    for (std::thread& other : others) other.join();
    for (std::optional<PackProblem>& problem : found)
        if (problem) problems.push_back(std::move(*problem));
}

}  // namespace

std::vector<PackProblem> CheckPack(const std::filesystem::path& pack, PictureCheck pictures) {
    std::vector<PackProblem> problems;
    PackManifest manifest;
    if (Result<std::string> text = ReadTextFile(pack / kManifestFile, "missing manifest")) {
        manifest = ParseManifest(*text, problems);
    } else {
        problems.push_back({std::string(kManifestFile), 0, "", text.error().message});
    }
    // The tables beside the pictures, a worker for each: a big pack has as many answers in each as
    // it has pictures.
    std::vector<std::vector<PackProblem>> found(kLanguageCount + 1);
    std::vector<std::thread> tables;
    for (int Lang = 0; Lang < kLanguageCount; ++Lang)
        tables.emplace_back([&, Lang] { CheckTable(Lang, manifest, pack, found[Lang]); });
    CheckPictures(manifest, pack, pictures, found[kLanguageCount]);
    for (std::thread& table : tables) table.join();
    for (std::vector<PackProblem>& some : found)
        problems.insert(problems.end(), std::make_move_iterator(some.begin()),
                        std::make_move_iterator(some.end()));
    return problems;
}

}  // namespace quorp
