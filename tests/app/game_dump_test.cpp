// The driver's dump of the real game: every GameData field and the preferences.
#include <sstream>

#include "launch/headless_main.h"
#include "tests/app/game_session.h"

namespace quorp {
namespace {

TEST(GameDump, ShowsTheGameDataAndThePreferences) {
    testing::TempFolder folder;
    testing::GameAssets assets;
    LaunchOptions options;
    options.headless = true;
    options.script = folder.Write("script.txt", "start\nframes 1\ndump\n").string();
    options.dataDir = (folder.path() / "data").string();
    options.language = "es";
    options.languageGiven = true;
    std::ostringstream out, err;
    ASSERT_EQ(RunHeadless(options, assets.path(), GameApp(), out, err), 0) << err.str();

    const std::string dump = out.str();
    for (const char* part : {"\"data\":{\"Music\":true,", "\"Lang\":3,", "\"ActualStars\":100,",
                             "\"GlobalReptab\":[\"**********\",", "\"NumberOfLevel\":[1,1,1,1]",
                             "\"prefs\":{\"AdNumber\":0,\"DisplayAds\":1,\"GDPR\":1,\"GlobalStarsz\":100,"
                             "\"HasPlayed\":1,"}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }
}

}  // namespace
}  // namespace quorp
