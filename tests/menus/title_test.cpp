// The title screen: progress labels, which modes open, finished modes, the unlock message, credits,
// other games, quitting and the title music.
#include <nlohmann/json.hpp>

#include "game/model/game.h"
#include "platform/headless/dump.h"
#include "platform/headless/headless_session.h"
#include "tests/menus/menus_fixture.h"

namespace quorp {
namespace {

using Screens = std::vector<std::string>;
// The picture a mode's button shows while the mode is closed; an open mode is recognised by
// showing a different one.
constexpr const char* kLocked = "streamingAssetsPath/Ui/ModeLocked";

class TitleTest : public testing::MenusTest {
  protected:
    // The title over a pack as big as the default one: the test pack's two levels a mode would lower
    // the thresholds to what it holds.
    void StartOnTitleOfABigPack() {
        StartOnTitle();
        // Set after the start, on the loaded game, and meant for the title that OpenTitle builds
        // next. These are indexes of last levels: 164 stands for 165 levels.
        game().data().NumberOfLevel = {164, 99, 99, 99};
    }
};

TEST_F(TitleTest, LabelsShowEachModesProgressOutOfItsLevels) {
    StartOnTitle();
    Title& title = OpenTitle({1, 0, 2, 0});
    // Easy and special show only their count, while medium and hard put their name before it.
    const char* expected[] = {"1/2", "Medium 0/2", "Hard 2/2", "0/2"};
    for (int m = 0; m < 4; ++m) EXPECT_EQ(title.UiText[m]->text->text, expected[m]) << m;
    // OpenTitle sets just the four counts, so this sum, 1 + 0 + 2 + 0, is worked out by the title
    // as it opens.
    EXPECT_EQ(game().data().GlobalLevelDone, 3);
}

// The modes are indexed easy, medium, hard, special, so the last index has the lowest threshold
// after easy. The cases sit on both sides of the limits: 34 leaves special closed and 30 + 5 opens
// it, 49 leaves medium closed and 40 + 10 opens it, and 60 + 20 + 20 just reaches hard.
TEST_F(TitleTest, ModesUnlockAtTheirTotals) {
    struct Case {
        std::array<int, 4> totals;
        std::array<bool, 4> open;
    };
    // Thresholds: medium 50, hard 100, special 35, over every mode together.
    const Case cases[] = {
        {{0, 0, 0, 0}, {true, false, false, false}}, {{34, 0, 0, 0}, {true, false, false, false}},
        {{30, 0, 0, 5}, {true, false, false, true}}, {{49, 0, 0, 0}, {true, false, false, true}},
        {{40, 0, 0, 10}, {true, true, false, true}}, {{60, 20, 20, 0}, {true, true, true, true}},
    };
    StartOnTitleOfABigPack();
    for (const Case& c : cases) {
        Title& title = OpenTitle(c.totals);
        for (int m = 0; m < 4; ++m) {
            EXPECT_EQ(game().data().Availability[m], c.open[m]) << c.totals[0] << " mode " << m;
            // Checks both directions at once: a closed mode must show the locked picture and an
            // open one must not.
            EXPECT_EQ(title.BtnFnd[m]->image->picture == kLocked, !c.open[m]) << c.totals[0] << " mode " << m;
        }
    }
}

TEST_F(TitleTest, ALockedModeTellsItsThresholdEverywhereTheTextAsksForIt) {
    StartOnTitleOfABigPack();
    OpenTitle({10, 0, 0, 0});
    testing::Tap(game(), "LaunchGame", "1");
    Message* message = OpenMessage();
    ASSERT_NE(message, nullptr);
    // The threshold stands twice in the text, so filling in only its first place would fail.
    EXPECT_EQ(message->text(), "Solve 50 levels to open this mode (50 in all modes).");
    EXPECT_EQ(message->button(), "Back");
    EXPECT_TRUE(message->ClosesQuietly());
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Title", "Message"}));
    // A refused press must not choose the mode either: the slot stays at 0, not 1.
    EXPECT_EQ(game().data().ActualSlot, 0);
}

TEST_F(TitleTest, AFinishedModeTakesNoPressAndOneLevelLeftStillOpens) {
    StartOnTitle();
    // Opens all modes whatever the total, and has to come before OpenTitle. With the pack's own
    // thresholds, medium would still be closed at the 2 + 1 = 3 levels solved here.
    game().data().UnLockLevels = {0, 0, 0, 0};
    Title& title = OpenTitle({2, 1, 0, 0});  // each mode has 2 levels
    // The title opens whatever GamePlan points to, so an empty screen replaces the real puzzle. It
    // is set after OpenTitle, which makes a new Title.
    title.GamePlan = &PuzzleStandIn();
    EXPECT_FALSE(title.BtnFnd[0]->button->interactable);
    EXPECT_TRUE(title.BtnFnd[1]->button->interactable);

    // Tap finds the button whether or not it is interactable, so a real tap reaches the finished
    // mode and is ignored.
    testing::Tap(game(), "LaunchGame", "0");
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Title"}));
    testing::Tap(game(), "LaunchGame", "1");
    EXPECT_EQ(game().data().ActualSlot, 1);
    EXPECT_EQ(game().Screens(), (Screens{"Background", "PuzzleStandIn"}));
}

TEST_F(TitleTest, CreditsJoinTheirFourTextsOverTheTitle) {
    StartOnTitle();
    testing::Tap(game(), "LaunchCredZ");
    Message* message = OpenMessage();
    ASSERT_NE(message, nullptr);
    // The comparison is exact, down to the space after the third text.
    EXPECT_EQ(message->text(), "Made by us\nCode by us\nMusic by us \nThanks");
    EXPECT_EQ(message->button(), "Back");
    EXPECT_TRUE(message->ClosesQuietly());
}

TEST_F(TitleTest, OtherGamesOpenTheirPagesAndTheFirstShowsTheLanguagesPicture) {
    // French, because the picture's name ends in the language code, which an English start would
    // not tell from a fixed default as clearly.
    StartOnTitle("fr");
    Title& title = OpenTitle({0, 0, 0, 0});
    EXPECT_EQ(title.OtherGameA->image->picture, "streamingAssetsPath/Ui/OtherGameA_fr");
    for (const char* handler : {"GoOtherGameA", "GoOtherGameB", "GoOtherGameC"})
        testing::Tap(game(), handler);
    const BuildSettings& settings = game().data().settings;
    EXPECT_EQ(game().session().appService().urls(),
              (std::vector<std::string>{settings.OtherGameA, settings.OtherGameB, settings.OtherGameC}));
}

TEST_F(TitleTest, QuitEndsTheApp) {
    StartOnTitle();
    // Posted by hand and followed by a single frame, because Tap would run a second one after the
    // app has ended.
    game().engine().PostTap(testing::FindButton(game().engine().root(), "Quit")->worldRect().center());
    game().Frames(1);
    EXPECT_EQ(game().session().state(), HeadlessSession::State::Ended);
}

TEST_F(TitleTest, TheTitleMusicPlaysOnlyWithMusicOn) {
    for (const bool music : {true, false}) {
        StartOnTitle();
        // Set before OpenTitle, as the title decides at its start whether to play. The title
        // opened by StartOnTitle has already played its music, so plays are counted from here.
        game().data().progress.OptionMusic = music;
        const std::size_t playsBefore = game().session().audio().musicPlays().size();
        Title& title = OpenTitle({0, 0, 0, 0});
        AudioSource& player = *title.PlayinMusic;
        EXPECT_EQ(player.clip().name, "sounds/title");
        EXPECT_EQ(player.isPlaying(), music);
        EXPECT_EQ(game().session().audio().musicPlays().size() - playsBefore, music ? 1u : 0u);
        title.StopMusic();
        EXPECT_FALSE(player.isPlaying());
        // Starts the music in the pass with the option off too: StartMusic does not look at the
        // setting, so a caller that must respect it has to check first.
        title.StartMusic();
        EXPECT_TRUE(player.isPlaying());
    }
}

TEST_F(TitleTest, TheTitleFadesInOnlyWithAnimationsOn) {
    for (const bool animations : {false, true}) {
        StartOnTitle();
        game().data().progress.OptionAnim = animations;
        // The title has to be reopened, since the first one started before the option was set.
        // OpenTitle runs a single frame, so a fade has hardly begun and the tolerance can be
        // small.
        const Element& screen = OpenTitle({0, 0, 0, 0}).element();
        EXPECT_NEAR(screen.groupOpacity, animations ? 0 : 1, 0.1f) << animations;
        game().Frames(15);  // a quarter of a second
        EXPECT_FLOAT_EQ(screen.groupOpacity, 1) << animations;
    }
}

TEST_F(TitleTest, TheTestPacksModesOpenOnceTheModesBeforeThemAreSolved) {
    // Two levels a mode: special opens with easy solved, medium with special too, hard last.
    StartOnTitle();
    // Three solved levels open special but not medium; the fourth, below, opens medium. Hard needs
    // 6, the two levels of each of the three other modes.
    OpenTitle({2, 0, 0, 1});
    EXPECT_EQ(game().data().Availability, (std::array<bool, 4>{true, false, false, true}));
    OpenTitle({2, 0, 0, 2});
    EXPECT_EQ(game().data().Availability, (std::array<bool, 4>{true, true, false, true}));
    testing::Tap(game(), "LaunchGame", "2");
    Message* message = OpenMessage();
    ASSERT_NE(message, nullptr);
    // The message gives the lowered threshold, 6, and not the 100 that applies to a big pack.
    EXPECT_EQ(message->text(), "Solve 6 levels to open this mode (6 in all modes).");
}

TEST_F(TitleTest, TheDumpShowsTheTotalAndWhichModesAreOpen) {
    StartOnTitleOfABigPack();
    OpenTitle({30, 0, 0, 5});
    const nlohmann::json state = nlohmann::json::parse(DumpJson(game().session()))["state"]["Title"];
    // The whole object is compared, so an added or missing entry fails as well. The total, 30 + 5
    // = 35, is exactly what special needs.
    EXPECT_EQ(state, nlohmann::json::parse(R"({"GlobalLevelDone":35,"Availability[0]":true,)"
                                           R"("Availability[1]":false,"Availability[2]":false,)"
                                           R"("Availability[3]":true})"));
}

}  // namespace
}  // namespace quorp
