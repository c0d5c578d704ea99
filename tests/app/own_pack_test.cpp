// The game on a pack of the player's own (--pack), run as `quorp --headless` runs: the title names
// the pack, its progress lives in a folder of its own under the data folder, and the default
// pack's progress is neither read nor written by it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/launch/game_app.h"
#include "tests/support/captured_run.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {
namespace fs = std::filesystem;

const fs::path kBuildAssets = fs::path(QUORP_BINARY_DIR) / "assets";

// A pack of two levels a mode: the first two pictures of each mode of the default pack, with its
// text tables (their answers to later levels are never asked for).
void MakeSmallPack(const fs::path& pack) {
    const fs::path source = kBuildAssets / "pack";
    fs::create_directories(pack);
    fs::copy(source / "text", pack / "text", fs::copy_options::recursive);
    for (const char* mode : {"easy", "medium", "hard", "spe"}) {
        fs::create_directories(pack / mode);
        for (const char* file : {"lvl1.jpg", "lvl2.jpg", "thumb1.jpg", "thumb2.jpg"}) {
            if (fs::exists(source / mode / file)) fs::copy_file(source / mode / file, pack / mode / file);
        }
    }
    std::string manifest = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<pack>\n";
    for (const char* mode : {"easy", "medium", "hard", "spe"})
        manifest += std::string("    <mode name=\"") + mode + "\" NumberOfLevel=\"1\"/>\n";
    testing::WriteText(pack / "manifest.xml", manifest + "</pack>\n");
}

// The consent answered with its main button, then a start on the title screen.
constexpr const char* kToTitle = "start\ntap back\nrestart\nwait-for screen Title max 1\nframes 1\n";
// From the title, the first easy level spelt and won.
constexpr const char* kWinFirstEasyLevel =
    "tap LaunchGame 0\nframes 1\ntype glasses\nwait-for visible NextLevel max 10\n";

class OwnPack : public ::testing::Test {
  protected:
    // The game run with `script` on the data folder, on `pack` when it is not empty.
    testing::Captured Run(const std::string& script, const fs::path& pack = {}) const {
        const fs::path file = folder_.Write("script.txt", script);
        std::vector<std::string> arguments{
            "--headless", "--script",      file.string(), "--assets", kBuildAssets.string(),
            "--data-dir", data().string(), "--lang",      "en"};
        if (!pack.empty()) arguments.insert(arguments.end(), {"--pack", pack.string()});
        return testing::RunCaptured("quorp", arguments, GameApp());
    }
    // The dumps a run printed, in order.
    static std::vector<nlohmann::json> Dumps(const testing::Captured& run) {
        std::vector<nlohmann::json> dumps;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
        return dumps;
    }
    fs::path data() const { return folder_.path() / "data"; }
    fs::path MadePack(const std::string& name) const {
        const fs::path pack = folder_.path() / "packs from the player" / name;
        MakeSmallPack(pack);
        return pack;
    }
    // The names in a folder.
    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TempFolder folder_;
};

TEST_F(OwnPack, TheTitleShowsThePacksNameAndNothingForTheGamesOwn) {
    const fs::path pack = MadePack("Holiday photos");
    const testing::Captured own = Run(std::string(kToTitle) + "dump\n", pack);
    ASSERT_EQ(own.status, 0) << own.err;
    const nlohmann::json title = Dumps(own).back();
    EXPECT_EQ(title["labels"]["PackName"], "Holiday photos") << title["labels"];
    EXPECT_EQ(title["labels"]["UiText[0]"], "0/2");

    const testing::Captured games = Run(std::string(kToTitle) + "dump\n");
    ASSERT_EQ(games.status, 0) << games.err;
    EXPECT_FALSE(Dumps(games).back()["labels"].contains("PackName")) << games.out;
}

TEST_F(OwnPack, APacksProgressIsKeptApartFromTheDefaultPacksBothWays) {
    // The default pack: two easy levels won.
    const testing::Captured games =
        Run(std::string(kToTitle) + kWinFirstEasyLevel +
            "tap NexlevelUp\ntype car\nwait-for visible NextLevel max 10\ndump\n");
    ASSERT_EQ(games.status, 0) << games.err;
    ASSERT_EQ(Dumps(games).back()["data"]["TotalLevelDone"], nlohmann::json({2, 0, 0, 0}));
    const std::string save = testing::ReadText(data() / "Zorvalinthas.dat");
    const std::string prefs = testing::ReadText(data() / "prefs.txt");

    // The pack starts as a new player, asked the consent question again, and wins its first level.
    const fs::path pack = MadePack("Holiday photos");
    const testing::Captured own = Run(std::string("start\ndump\n") +
                                          "tap back\nrestart\nwait-for screen Title "
                                          "max 1\nframes 1\ndump\n" +
                                          kWinFirstEasyLevel + "dump\n",
                                      pack);
    ASSERT_EQ(own.status, 0) << own.err;
    const std::vector<nlohmann::json> dumps = Dumps(own);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["message"]["RGPD"], true) << dumps[0]["message"];
    EXPECT_EQ(dumps[1]["data"]["TotalLevelDone"], nlohmann::json({0, 0, 0, 0}));
    EXPECT_EQ(dumps[1]["labels"]["UiText[0]"], "0/2");
    EXPECT_EQ(dumps[2]["data"]["TotalLevelDone"], nlohmann::json({1, 0, 0, 0}));
    EXPECT_EQ(dumps[2]["data"]["ActualStars"], 105);
    const fs::path progress = data() / "packs" / "Holiday photos";
    EXPECT_EQ(Names(progress), (std::vector<std::string>{"Zorvalinthas.dat", "prefs.txt"}));
    EXPECT_EQ(testing::ReadText(data() / "Zorvalinthas.dat"), save);
    EXPECT_EQ(testing::ReadText(data() / "prefs.txt"), prefs);

    // The default pack goes on from its own progress.
    const testing::Captured again = Run("start\nframes 1\ndump\n");
    ASSERT_EQ(again.status, 0) << again.err;
    const nlohmann::json resumed = Dumps(again).back();
    EXPECT_EQ(resumed["data"]["TotalLevelDone"], nlohmann::json({2, 0, 0, 0}));
    EXPECT_EQ(resumed["data"]["ActualStars"], 110);
    EXPECT_EQ(resumed["screens"], nlohmann::json({"Background", "Title"}));
}

TEST_F(OwnPack, APackPlayedFirstLeavesNoDefaultSaveOrPreferences) {
    const fs::path pack = MadePack("Holiday photos");
    const testing::Captured own = Run(std::string(kToTitle) + kWinFirstEasyLevel, pack);
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(Names(data()), (std::vector<std::string>{"instance.lock", "packs"}));
    EXPECT_TRUE(fs::exists(data() / "packs" / "Holiday photos" / "Zorvalinthas.dat"));
}

TEST_F(OwnPack, APackWithAnOddNameGetsOneSafeFolderInsideTheDataFolder) {
    struct Case {
        std::string given;   // --pack, below the folder of the player's packs
        std::string folder;  // the pack's progress folder below data/packs
    };
    const Case cases[] = {
        {"sub/../up", "up"},
        {"my pack", "my pack"},
        {"Été 🌞 фото", "Été 🌞 фото"},
        {"tab\there", "tab_here"},
        {"line\nbreak", "line_break"},
        {"slash/", "slash"},
        {"not utf-8 \xff", "not utf-8 _"},
    };
    const fs::path packs = folder_.path() / "packs from the player";
    fs::create_directories(packs / "sub");
    for (const Case& c : cases) {
        fs::remove_all(data());
        fs::path folder = c.given;
        if (!folder.has_filename()) folder = folder.parent_path();
        MakeSmallPack((packs / folder).lexically_normal());
        const testing::Captured run = Run("start\n", packs.string() + "/" + c.given);
        ASSERT_EQ(run.status, 0) << c.given << ": " << run.err;
        EXPECT_EQ(Names(data()), (std::vector<std::string>{"instance.lock", "packs"})) << c.given;
        EXPECT_EQ(Names(data() / "packs"), std::vector<std::string>{c.folder}) << c.given;
        EXPECT_TRUE(fs::is_regular_file(data() / "packs" / c.folder / "Zorvalinthas.dat")) << c.given;
    }
}

TEST_F(OwnPack, AMissingOrBrokenPackIsRefusedAndNothingIsWritten) {
    const fs::path missing = folder_.path() / "no such pack";
    const testing::Captured none = Run(std::string(kToTitle), missing);
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "quorp: The level pack " + missing.string() + " does not exist\n");
    EXPECT_EQ(none.out, "");
    EXPECT_FALSE(fs::exists(data()));

    const fs::path broken = MadePack("broken");
    fs::remove(broken / "manifest.xml");
    const testing::Captured refused = Run(std::string(kToTitle) + "dump\n", broken);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err.rfind("quorp: The level pack " + broken.string() + " is broken:\n", 0), 0u)
        << refused.err;
    EXPECT_EQ(refused.out, "");
    EXPECT_FALSE(fs::exists(data()));
}

TEST_F(OwnPack, APacksBrokenSaveIsSetAsideInItsOwnFolder) {
    const fs::path pack = MadePack("Holiday photos");
    const fs::path progress = data() / "packs" / "Holiday photos";
    testing::WriteText(progress / "Zorvalinthas.dat", "not a save");
    const testing::Captured run = Run("start\nframes 1\ndump\n", pack);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> names = Names(progress);
    ASSERT_EQ(names.size(), 3u) << ::testing::PrintToString(names);
    EXPECT_EQ(names[0], "Zorvalinthas.dat");
    EXPECT_EQ(names[1].rfind("Zorvalinthas.dat.bad-", 0), 0u) << names[1];
    EXPECT_EQ(testing::ReadText(progress / names[1]), "not a save");
    EXPECT_EQ(names[2], "prefs.txt");
    EXPECT_EQ(Names(data()), (std::vector<std::string>{"instance.lock", "packs"}));
}

}  // namespace
}  // namespace quorp
