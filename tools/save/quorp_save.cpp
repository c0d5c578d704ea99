// quorp-save dump FILE   prints the 20 members of the save record as one JSON object
// quorp-save check FILE [--version N] [--pack DIR]
//     tells what the game would make of FILE: each value it would bring into range, then exit 0
//     when it would load it, else 1 with the reason (the game would set it aside or leave it)
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/command_line.h"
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
    CLI::App app("", "quorp-save");
    quorp::UseQuorpLook(app, kUsage);
    app.require_subcommand(1);
    std::string path;
    CLI::App* dump =
        app.add_subcommand("dump", "prints the 20 members of the save record as one JSON object");
    dump->add_option("FILE", path, "the save file")->type_name("")->required();
    CLI::App* check = app.add_subcommand("check", "tells what the game would make of FILE");
    check->add_option("FILE", path, "the save file")->type_name("")->required();
    std::int32_t gameVersion = kGameVer;
    std::string pack;
    check->add_option("--version", gameVersion, "the game's GameVer to judge by (default this build's)")
        ->type_name("N");
    check->add_option("--pack", pack, "the level pack whose levels the solved ones are judged against")
        ->type_name("DIR");
    if (std::optional<int> ended = quorp::ReadToolCommandLine(app, argc, argv)) return *ended;

    if (dump->parsed()) {
        auto record = quorp::LoadSaveFile(path);
        if (!record) {
            std::fprintf(stderr, "quorp-save: %s\n", record.error().message.c_str());
            return 1;
        }
        std::printf("%s\n", quorp::DataGameToJson(*record).c_str());
        return 0;
    }
    quorp::SaveRules rules{gameVersion, {}, kZooMBase};
    rules.lastLevel.fill(kLastLevelOfAnyPack);
    if (!pack.empty()) {
        auto manifest = quorp::ReadManifest(pack);
        if (!manifest) {
            std::fprintf(stderr, "quorp-save: %s\n%s", manifest.error().message.c_str(), app.help().c_str());
            return 2;
        }
        rules.lastLevel = manifest->NumberOfLevel;
    }
    return Check(path, rules);
}
