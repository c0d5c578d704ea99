// quorp-save dump FILE   prints the 20 members of the save record as one JSON object
// quorp-save check FILE [--version N] [--pack DIR]
//     tells what the game would make of FILE: each value it would bring into range, then exit 0
//     when it would load it, else 1 with the reason (the game would set it aside or leave it)
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/pack/manifest.h"
#include "game/save/data_game_json.h"
#include "game/save/save_file_check.h"

namespace {

// GameVer and ZooMBase of this build of the game, read by the build from assets/settings.xml.
constexpr std::int32_t kGameVer = QUORP_GAME_VER;
constexpr float kZooMBase = static_cast<float>(QUORP_ZOOM_BASE);
// Without a pack, the levels are judged against the most any mode may have.
constexpr int kLastLevelOfAnyPack = quorp::DataGame::kMaxLevels - 1;

constexpr const char* kUsage =
    "usage: quorp-save dump FILE\n       quorp-save check FILE [--version N] [--pack DIR]\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

bool ParseVersion(const char* text, std::int32_t& out) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

// The options after FILE; false when they are not understood or the pack cannot be read.
bool ParseCheckOptions(int argc, char** argv, quorp::SaveRules& rules) {
    for (int i = 3; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return false;
        if (option == "--version") {
            if (!ParseVersion(argv[i + 1], rules.gameVersion)) return false;
        } else if (option == "--pack") {
            auto manifest = quorp::ReadManifest(argv[i + 1]);
            if (!manifest) {
                std::fprintf(stderr, "quorp-save: %s\n", manifest.error().message.c_str());
                return false;
            }
            rules.lastLevel = manifest->NumberOfLevel;
        } else {
            return false;
        }
    }
    return true;
}

int Check(const std::string& path, const quorp::SaveRules& rules) {
    auto loaded = quorp::JudgeSaveFile(path, rules);
    if (!loaded) {
        std::printf("%s\n", loaded.error().message.c_str());
        return 1;
    }
    for (const std::string& change : loaded->changes) std::printf("%s: %s\n", path.c_str(), change.c_str());
    std::printf("%s: the game would load it\n", path.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    const std::string path = argv[2];
    if (command == "dump" && argc == 3) {
        auto record = quorp::LoadSaveFile(path);
        if (!record) {
            std::fprintf(stderr, "quorp-save: %s\n", record.error().message.c_str());
            return 1;
        }
        std::printf("%s\n", quorp::DataGameToJson(*record).c_str());
        return 0;
    }
    if (command == "check") {
        quorp::SaveRules rules{kGameVer, {}, kZooMBase};
        rules.lastLevel.fill(kLastLevelOfAnyPack);
        if (!ParseCheckOptions(argc, argv, rules)) return Usage();
        return Check(path, rules);
    }
    return Usage();
}
