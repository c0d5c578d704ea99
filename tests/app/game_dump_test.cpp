// The driver's dump of the real game: every Game field and the preferences.
#include <nlohmann/json.hpp>

#include <sstream>

#include "platform/headless/headless_main.h"
#include "tests/app/game_session.h"

namespace quorp {
namespace {

// Runs the script through the real game, in `language` when one is given; returns what it printed.
std::string RunGame(const std::string& script, const std::string& language = "") {
    testing::TempFolder folder;
    testing::GameAssets assets;
    LaunchOptions options;
    options.headless = true;
    options.script = folder.Write("script.txt", script).string();
    options.dataDir = (folder.path() / "data").string();
    options.language = language;
    options.languageGiven = !language.empty();
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(options, assets.path(), GameApp(), out, err), 0) << err.str();
    return out.str();
}

TEST(GameDump, ShowsTheGameDataAndThePreferences) {
    // Ordered, so that the order of the fields is checked too.
    const nlohmann::ordered_json dump =
        nlohmann::ordered_json::parse(RunGame("start\nframes 1\ndump\n", "es"));
    const nlohmann::ordered_json& data = dump["data"];
    EXPECT_EQ(data.begin().key(), "Music") << "Game's fields come in their own order";
    EXPECT_EQ(data["Music"], true);
    EXPECT_EQ(data["Lang"], 3);
    EXPECT_EQ(data["ActualStars"], 100);
    EXPECT_EQ(data["GlobalReptab"][0], "**********");
    EXPECT_EQ(data["NumberOfLevel"], nlohmann::ordered_json({1, 1, 1, 1}));
    const std::vector<std::pair<std::string, int>> firstPrefs = {
        {"AdNumber", 0}, {"DisplayAds", 1}, {"GDPR", 1}, {"GlobalStarsz", 100}, {"Music", 1}};
    auto pref = dump["prefs"].begin();
    for (const auto& [key, value] : firstPrefs) {
        ASSERT_NE(pref, dump["prefs"].end());
        EXPECT_EQ(pref.key(), key);
        EXPECT_EQ(*pref, value) << key;
        ++pref;
    }
}

// The ads and the reminders live beside the screens, yet the dump shows them under "state" as it
// shows a component's.
TEST(GameDump, ShowsTheStateOfTheRunsAdsAndReminders) {
    const nlohmann::json state =
        nlohmann::json::parse(RunGame("start\nframes 118\nbackground\ndump\n"))["state"];
    // A new player's first start: the consent is not known yet, so nothing is asked for.
    EXPECT_EQ(state["AdManager"], nlohmann::json({{"InterstitialLoaded", false},
                                                  {"Rewarded", false},
                                                  {"RewardedLoaded", false},
                                                  {"ZooM", false}}));
    const nlohmann::json& reminders = state["NotifyMe"];
    ASSERT_EQ(reminders.size(), 7u);
    EXPECT_EQ(reminders["TimeStep"], 2) << "the game clock as the app went to the background";
    for (int k = 0; k < 6; ++k) {
        const nlohmann::json& tip = reminders["Bonus" + std::to_string(k)];
        ASSERT_TRUE(tip.is_number_integer()) << k;
        EXPECT_GE(tip.get<int>(), 0);
        EXPECT_LE(tip.get<int>(), 7);
    }
}

}  // namespace
}  // namespace quorp
