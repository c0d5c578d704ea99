// Start-up: the save loaded or made, the language from the system, then the title screen or, until
// it is answered, the consent dialog.
#include <filesystem>
#include <string>
#include <vector>

#include "game/model/language.h"
#include "game/model/load_xml.h"
#include "game/save/load_sav.h"
#include "game/save/save_file_check.h"
#include "tests/app/game_session.h"

namespace quorp {
namespace {

using Screens = std::vector<std::string>;

// Start-up writes the new save before the player has answered anything, so the file can be read
// while the consent dialog is still open. HasPlayed stays 0 on disk until the answer, and no ad is
// requested before it.
TEST(StartUp, VeryFirstStartWritesNewProgressAndOpensTheConsentDialog) {
    testing::GameSession game("fr");
    ASSERT_FALSE(std::filesystem::exists(game.SavePath()));
    game.Start();

    EXPECT_EQ(game.Screens(), (Screens{"Background", "Message"}));
    // Set by the answer only: an app closed before it asks again.
    EXPECT_EQ(game.PreferenceOnDisk("HasPlayed"), 0);
    EXPECT_TRUE(game.session().ads().requests().empty()) << "no ad before the answer";
    EXPECT_EQ(game.session().appService().frameRateRequests(), std::vector<int>{60});

    const Game& data = game.data();
    EXPECT_EQ(data.Lang, 0);
    EXPECT_EQ(data.progress.GlobalStars, 100);
    EXPECT_FALSE(data.progress.OptionAnim);
    EXPECT_TRUE(data.progress.OptionMusic && data.progress.OptionSound && data.progress.OptionVibs &&
                data.progress.GPDRStatue);
    Result<DataGame> saved = LoadSaveFile(game.SavePath().string());
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    EXPECT_EQ(saved->GlobalStars, 100);
    EXPECT_EQ(saved->TotalLevelDone, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(saved->PlaceClavTab.empty());
    // An untouched board has ten answer places and twelve keys, all shown as asterisks. Each
    // answer place links to 99, a value outside the keys 0 to 11, so no place is tied to a key.
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(saved->RepTab[mode], u"**********");
        EXPECT_EQ(saved->ClavTab[mode], u"************");
        EXPECT_EQ(saved->PlaceRepTab[mode], std::vector<std::int32_t>(10, 99));
    }
}

TEST(StartUp, SecondStartOpensTheTitleEvenWhenTheSaveWasDeleted) {
    testing::GameSession game;
    game.StartPastConsent();
    // A save point also mirrors the stars into the preferences, so the 7 exists outside the save
    // file. The 100 after the restart shows that progress is not rebuilt from that copy.
    game.data().progress.GlobalStars = 7;
    game.data().save.SaveGame(false);
    ASSERT_TRUE(std::filesystem::remove(game.SavePath()));

    game.Restart();
    EXPECT_EQ(game.Screens(), (Screens{"Background", "Title"}));
    EXPECT_EQ(game.data().progress.GlobalStars, 100);
    ASSERT_TRUE(std::filesystem::exists(game.SavePath()));
    EXPECT_EQ(LoadSaveFile(game.SavePath().string())->GlobalStars, 100);
}

TEST(StartUp, TheSavedProgressComesBackAtTheNextStart) {
    testing::GameSession game;
    game.Start();
    Game& data = game.data();
    data.progress.GlobalStars = 321;
    // The values must be ones that loading accepts unchanged. A mode has two levels here, so 2 is
    // the highest count allowed; the answer text below has ten units, and the zoom of 1.5 lies
    // between 1 and 2.5.
    data.progress.TotalLevelDone = {2, 1, 0, 2};  // every level of the test pack in modes 0 and 3
    // The accented letters check that text beyond ASCII survives the way to the file and back.
    data.progress.RepTab[2] = u"été*******";
    data.progress.OptionAnim = true;
    data.progress.OptionMusic = false;
    data.progress.ActualZoom = 1.5f;
    game.data().save.SaveGame(false);

    game.Restart();
    const Game& loaded = game.data();
    EXPECT_EQ(loaded.progress.GlobalStars, 321);
    EXPECT_EQ(loaded.progress.TotalLevelDone, (std::array<int, 4>{2, 1, 0, 2}));
    EXPECT_EQ(loaded.progress.RepTab[2], u"été*******");
    EXPECT_TRUE(loaded.progress.OptionAnim);
    EXPECT_FALSE(loaded.progress.OptionMusic);
    EXPECT_FLOAT_EQ(loaded.progress.ActualZoom, 1.5f);
}

TEST(StartUp, TheLanguageFollowsTheSystemAtEveryStart) {
    struct Case {
        const char* system;
        int Lang;
    };
    // Languages the game does not have, here nl and ja, fall back to English, index 1, and so does
    // an empty code.
    const Case cases[] = {{"fr", 0}, {"en", 1}, {"de", 2}, {"es", 3}, {"it", 4},
                          {"pt", 5}, {"nl", 1}, {"ja", 1}, {"", 1}};
    for (const Case& c : cases) EXPECT_EQ(LanguageIndexOf(c.system), c.Lang) << c.system;

    testing::GameSession game("de");
    game.Start();
    EXPECT_EQ(game.data().Lang, 2);
    // The language is worked out afresh: ja gives 1, not the 2 left from the German start before
    // it.
    game.Restart("ja");
    EXPECT_EQ(game.data().Lang, 1);
    game.Restart("it");
    EXPECT_EQ(game.data().Lang, 4);
}

TEST(StartUp, TheBuildSettingsAndThePackManifestConfigureTheGame) {
    testing::GameSession game;
    game.Start();
    EXPECT_FALSE(game.data().debugMode);
    EXPECT_EQ(game.data().GameVer, 1);
    EXPECT_FLOAT_EQ(game.data().ZooMBase, 2.5f);
    // The test pack has two levels per mode, so the number kept here is one less than the count.
    EXPECT_EQ(game.data().NumberOfLevel, (std::array<int, 4>{1, 1, 1, 1}));

    // The running session is ended before debug mode is requested, and the request is seen by the
    // start that follows it.
    ASSERT_TRUE(game.session().Quit().ok());
    game.RequestDebug();
    game.Start();
    EXPECT_TRUE(game.data().debugMode);
}

}  // namespace
}  // namespace quorp
