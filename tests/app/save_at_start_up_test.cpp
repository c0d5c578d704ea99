// The save at start-up and at save points: the zoom rule, the preference mirror, and files the
// game cannot use, which are set aside before new progress starts.
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/files.h"
#include "save/data_game_codec.h"
#include "save/load_sav.h"
#include "save/save_file_check.h"
#include "tests/app/game_session.h"
#include "tests/save/save_fixtures.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

void WriteSave(const fs::path& path, const DataGame& record) {
    Result<std::vector<std::uint8_t>> bytes = EncodeDataGame(record);
    ASSERT_TRUE(bytes.ok());
    ASSERT_TRUE(WriteFileAtomically(path.string(), *bytes).ok());
}

std::vector<fs::path> SetAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("Zorvalinthas.dat.")) found.push_back(entry.path());
    }
    return found;
}

TEST(SaveAtStartUp, AZoomBelowOneLoadsAsTheStartingZoom) {
    struct Case {
        float saved, loaded;
    };
    for (const Case c : {Case{0.5f, 2.5f}, Case{0.f, 2.5f}, Case{1.f, 1.f}, Case{3.25f, 3.25f}}) {
        testing::GameSession game;
        DataGame record = testing::PlayedRecord();
        record.ActualZoom = c.saved;
        WriteSave(game.SavePath(), record);
        game.Start();
        EXPECT_FLOAT_EQ(game.data().ActualZoom, c.loaded) << c.saved;
        EXPECT_EQ(game.data().ActualStars, record.GlobalStars);
    }
}

TEST(SaveAtStartUp, EverySaveMirrorsItsValuesIntoThePreferencesWithoutFlushing) {
    testing::GameSession game;
    game.Start();
    GameData& data = game.data();
    data.ActualStars = 250;
    data.TotalLevelDone = {20, 0, 0, 3};
    data.rate = true;
    data.Sound = false;
    data.GDPR = false;
    data.TutoStep[0] = true;
    data.AdCounter = 2;
    LoadSav::instance->SaveGame(false);

    const Preferences& prefs = game.session().engine().services().preferences;
    const std::pair<const char*, int> expected[] = {
        {"GlobalStarsz", 250}, {"Tuto", 1},  {"TotalLevelDone", 3}, {"AdNumber", 2}, {"DisplayAds", 1},
        {"Rated", 0},          {"Music", 1}, {"Sound", 0},          {"Vibs", 1},     {"GDPR", 0}};
    for (const auto& [key, value] : expected) EXPECT_EQ(prefs.GetInt(key), value) << key;
    EXPECT_EQ(game.PreferenceOnDisk("GlobalStarsz"), 100) << "the save point flushed the preferences";

    Result<DataGame> saved = LoadSaveFile(game.SavePath().string());
    ASSERT_TRUE(saved.ok());
    EXPECT_TRUE(saved->rated);
    EXPECT_EQ(saved->GlobalStars, 250);
}

TEST(SaveAtStartUp, AFileTheGameCannotUseIsSetAsideAndNewProgressStarts) {
    std::vector<std::uint8_t> valid = *EncodeDataGame(testing::PlayedRecord());
    DataGame otherVersion = testing::PlayedRecord();
    otherVersion.GameVersion = 2;
    DataGame shortKeyboard = testing::PlayedRecord();
    shortKeyboard.ClavTab[2].pop_back();
    DataGame badLink = testing::PlayedRecord();
    badLink.PlaceRepTab[0][3] = 12;
    DataGame notANumber = testing::PlayedRecord();
    notANumber.ActualZoom = std::numeric_limits<float>::quiet_NaN();
    DataGame negativeStars = testing::PlayedRecord();
    negativeStars.GlobalStars = -1;

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not a save", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated", {valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(valid.size() / 2)}},
        {"other version", *EncodeDataGame(otherVersion)},
        {"keyboard of 11", *EncodeDataGame(shortKeyboard)},
        {"link outside the keyboard", *EncodeDataGame(badLink)},
        {"zoom not a number", *EncodeDataGame(notANumber)},
        {"negative stars", *EncodeDataGame(negativeStars)},
        {"far larger than a save", std::vector<std::uint8_t>(kMaxSaveBytes + 1, 0)},
    };
    for (const Case& c : cases) {
        testing::GameSession game;
        ASSERT_TRUE(WriteFileAtomically(game.SavePath().string(), c.bytes).ok());
        game.Start();

        const std::vector<fs::path> aside = SetAside(game.dataFolder());
        ASSERT_EQ(aside.size(), 1u) << c.what;
        EXPECT_EQ(*ReadWholeFile(aside[0].string()), c.bytes) << c.what;
        EXPECT_EQ(game.data().ActualStars, 100) << c.what;
        EXPECT_EQ(game.data().GlobalReptab.size(), 4u) << c.what;
        EXPECT_TRUE(CheckSaveFile(game.SavePath().string(), 1).ok()) << c.what;
        const std::vector<std::string>& log = game.session().appService().log();
        ASSERT_FALSE(log.empty()) << c.what;
        EXPECT_NE(log.back().find("Save set aside as " + aside[0].string()), std::string::npos) << log.back();
    }
}

}  // namespace
}  // namespace quorp
