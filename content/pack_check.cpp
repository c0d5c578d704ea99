#include "content/pack_check.h"

#include <turbojpeg.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "content/answer_cleaning.h"
#include "content/manifest.h"
#include "content/pack_layout.h"
#include "content/text_table_entries.h"
#include "content/ui_text_keys.h"
#include "state/special_characters.h"

namespace quorp {
namespace {

// No value means the file could not be opened, which callers report as missing; an empty file
// gives an empty string. Binary mode keeps picture bytes unchanged.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Ok when the bytes decode as a whole JPEG picture.
Status DecodesAsJpeg(const std::string& bytes) {
    // With tjDestroy as its deleter, the decoder is released on every return below.
    std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    if (!decoder) return Fail("the JPEG decoder cannot start");
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &subsampling, &colorspace) !=
        0) {
        return Fail(std::string("not a JPEG picture: ") + tjGetErrorStr2(decoder.get()));
    }
    // Three bytes per pixel for TJPF_RGB: 1024 by 1024 takes 3,145,728. Casting the width first
    // makes the whole product a size_t, not an int.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    // A readable header says nothing about the data after it, so the picture is decoded in full
    // and the pixels thrown away. Pitch 0 means rows without padding, which matches the buffer's
    // size.
    if (tjDecompress2(decoder.get(), data, bytes.size(), pixels.data(), width, 0, height, TJPF_RGB, 0) != 0) {
        return Fail(std::string("the JPEG picture does not decode: ") + tjGetErrorStr2(decoder.get()));
    }
    return Ok{};
}

void CheckTable(int Lang, const PackManifest& manifest, const std::filesystem::path& pack,
                std::vector<PackProblem>& problems) {
    const std::string file = TextTableFile(Lang);
    std::optional<std::string> text = ReadWholeFile(pack / file);
    if (!text) {
        problems.push_back({file, 0, "", "missing text table"});
        return;
    }
    // Tells a table that failed to parse from one that is merely empty: the empty one adds no
    // problem while being read, so its keys are still reported as missing one by one.
    const std::size_t before = problems.size();
    std::map<std::string, TextEntry> latest;  // the game reads the last entry of a key
    for (TextEntry& entry : ReadTableEntries(*text, file, problems)) latest[entry.key] = std::move(entry);
    if (latest.empty() && problems.size() > before) return;  // malformed: reported once

    for (std::string_view key : kUiTextKeys) {
        if (!latest.contains(std::string(key)))
            problems.push_back({file, 0, std::string(key), "missing text"});
    }
    for (int m = 0; m < kModeCount; ++m) {
        // The bound is inclusive, so NumberOfLevel holds the last index and not a count: 9 means
        // levels 0 to 9, ten answers. CheckPictures uses the same bound.
        for (int index = 0; index <= manifest.NumberOfLevel[m]; ++index) {
            const std::string key = LevelAnswerKey(m, index);
            auto found = latest.find(key);
            if (found == latest.end()) {
                problems.push_back({file, 0, key, "missing level answer"});
            } else if (Status usable = CheckAnswer(ToUtf16(found->second.value), Lang); !usable) {
                // The line is that of the key's last entry, the one kept in the map.
                problems.push_back({file, found->second.line, key, usable.error().message});
            }
        }
    }
}

void CheckPictures(const PackManifest& manifest, const std::filesystem::path& pack,
                   std::vector<PackProblem>& problems) {
    for (int m = 0; m < kModeCount; ++m) {
        for (int index = 0; index <= manifest.NumberOfLevel[m]; ++index) {
            const std::filesystem::path path = LevelPicturePath(pack, m, index);
            // Named relative to the pack and with forward slashes, so messages read the same on
            // every platform.
            const std::string file = path.lexically_relative(pack).generic_string();
            std::optional<std::string> bytes = ReadWholeFile(path);
            if (!bytes) {
                problems.push_back({file, 0, "", "missing level picture"});
            } else if (Status decoded = DecodesAsJpeg(*bytes); !decoded) {
                problems.push_back({file, 0, "", decoded.error().message});
            }
        }
    }
}

}  // namespace

std::vector<PackProblem> CheckPack(const std::filesystem::path& pack) {
    std::vector<PackProblem> problems;
    PackManifest manifest;
    if (std::optional<std::string> text = ReadWholeFile(pack / kManifestFile)) {
        manifest = ParseManifest(*text, problems);
    } else {
        // A missing manifest does not end the check: tables and pictures are then checked against
        // a default-constructed PackManifest.
        problems.push_back({std::string(kManifestFile), 0, "", "missing manifest"});
    }
    for (int Lang = 0; Lang < kLanguageCount; ++Lang) CheckTable(Lang, manifest, pack, problems);
    CheckPictures(manifest, pack, problems);
    return problems;
}

}  // namespace quorp
