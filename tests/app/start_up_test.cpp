// Start-up: the save loaded or made, the language from the system, then the title screen or, until
// it is answered, the consent dialog.
#include <filesystem>
#include <string>
#include <vector>

#include "game/model/load_xml.h"
#include "game/save/load_sav.h"
#include "game/save/save_file_check.h"
#include "game/screens/start/start_game.h"
#include "tests/app/game_session.h"

namespace quorp {
namespace {

using Screens = std::vector<std::string>;

TEST(StartUp, VeryFirstStartWritesNewProgressAndOpensTheConsentDialog) {
    testing::GameSession game("fr");
    ASSERT_FALSE(std::filesystem::exists(game.SavePath()));
    game.Start();

    EXPECT_EQ(game.Screens(), (Screens{"Start", "Message"}));
    // Set by the answer only: an app closed before it asks again.
    EXPECT_EQ(game.PreferenceOnDisk("HasPlayed"), 0);
    EXPECT_TRUE(game.session().ads().requests().empty()) << "no ad before the answer";
    EXPECT_EQ(game.session().appService().frameRateRequests(), std::vector<int>{60});

    const GameData& data = game.data();
    EXPECT_EQ(data.Lang, 0);
    EXPECT_EQ(data.ActualStars, 100);
    EXPECT_FALSE(data.Animation[0]);
    EXPECT_TRUE(data.Music && data.Sound && data.Vibrate && data.GDPR);
    Result<DataGame> saved = LoadSaveFile(game.SavePath().string());
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    EXPECT_EQ(saved->GlobalStars, 100);
    EXPECT_EQ(saved->TotalLevelDone, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(saved->PlaceClavTab.empty());
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(saved->RepTab[mode], u"**********");
        EXPECT_EQ(saved->ClavTab[mode], u"************");
        EXPECT_EQ(saved->PlaceRepTab[mode], std::vector<std::int32_t>(10, 99));
    }
}

TEST(StartUp, SecondStartOpensTheTitleEvenWhenTheSaveWasDeleted) {
    testing::GameSession game;
    game.StartPastConsent();
    game.data().ActualStars = 7;
    LoadSav::instance->SaveGame(false);
    ASSERT_TRUE(std::filesystem::remove(game.SavePath()));

    game.Restart();
    EXPECT_EQ(game.Screens(), (Screens{"Start", "Title"}));
    EXPECT_EQ(game.data().ActualStars, 100);
    ASSERT_TRUE(std::filesystem::exists(game.SavePath()));
    EXPECT_EQ(LoadSaveFile(game.SavePath().string())->GlobalStars, 100);
}

TEST(StartUp, TheSavedProgressComesBackAtTheNextStart) {
    testing::GameSession game;
    game.Start();
    GameData& data = game.data();
    data.ActualStars = 321;
    data.TotalLevelDone = {2, 1, 0, 2};  // every level of the test pack in modes 0 and 3
    data.GlobalReptab[2] = u"été*******";
    data.Animation[0] = true;
    data.Music = false;
    data.ActualZoom = 1.5f;
    LoadSav::instance->SaveGame(false);

    game.Restart();
    const GameData& loaded = game.data();
    EXPECT_EQ(loaded.ActualStars, 321);
    EXPECT_EQ(loaded.TotalLevelDone, (std::array<int, 4>{2, 1, 0, 2}));
    EXPECT_EQ(loaded.GlobalReptab[2], u"été*******");
    EXPECT_TRUE(loaded.Animation[0]);
    EXPECT_FALSE(loaded.Music);
    EXPECT_FLOAT_EQ(loaded.ActualZoom, 1.5f);
}

TEST(StartUp, TheLanguageFollowsTheSystemAtEveryStart) {
    struct Case {
        const char* system;
        int Lang;
    };
    const Case cases[] = {{"fr", 0}, {"en", 1}, {"de", 2}, {"es", 3}, {"it", 4},
                          {"pt", 5}, {"nl", 1}, {"ja", 1}, {"", 1}};
    for (const Case& c : cases) EXPECT_EQ(LanguageIndexOf(c.system), c.Lang) << c.system;

    testing::GameSession game("de");
    game.Start();
    EXPECT_EQ(game.data().Lang, 2);
    game.Restart("ja");
    EXPECT_EQ(game.data().Lang, 1);
    game.Restart("it");
    EXPECT_EQ(game.data().Lang, 4);
}

TEST(StartUp, ASecondCopyOfTheLongLivedComponentsRemovesItsOwnScreen) {
    testing::GameSession game;
    game.Start();
    GameData* first = GameData::instance;
    LoadSav* firstSav = LoadSav::instance;
    LoadXml* firstXml = LoadXml::instance;
    first->ActualStars = 55;

    game.engine().Instantiate("Start");
    game.Frames(2);
    EXPECT_EQ(GameData::instance, first);
    EXPECT_EQ(LoadSav::instance, firstSav);
    EXPECT_EQ(LoadXml::instance, firstXml);
    EXPECT_EQ(first->ActualStars, 55);
    // The copy's start-up never ran: no second title screen, and the first screen stays.
    EXPECT_EQ(game.Screens(), (Screens{"Start", "Message"}));
}

TEST(StartUp, TheBuildSettingsAndThePackManifestConfigureTheGame) {
    testing::GameSession game;
    game.Start();
    EXPECT_FALSE(game.data().debugMode);
    EXPECT_EQ(game.data().GameVer, 1);
    EXPECT_FLOAT_EQ(game.data().ZooMBase, 2.5f);
    EXPECT_EQ(game.data().NumberOfLevel, (std::array<int, 4>{1, 1, 1, 1}));

    ASSERT_TRUE(game.session().Quit().ok());
    game.RequestDebug();
    game.Start();
    EXPECT_TRUE(game.data().debugMode);
}

}  // namespace
}  // namespace quorp
