// The message dialog: the consent answers (saved at once), closing it after the end of a mode and
// over the title, its keys, the privacy links and the dump's view of it.
#include <nlohmann/json.hpp>

#include "game/model/game.h"
#include "game/save/save_file_check.h"
#include "platform/headless/dump.h"
#include "tests/menus/menus_fixture.h"

namespace quorp {
namespace {

using Screens = std::vector<std::string>;

// The two helpers look at the game from outside its running state: one reads the consent back from
// the save file, the other reads the dialog as the dump writes it. Compared with game().data(),
// they tell an answer that was only set in memory from one that was saved.
class MessageTest : public testing::MenusTest {
  protected:
    // Loads the file anew at each call, and uses the result unchecked, so call it only once an
    // answer has made the game write its save.
    bool SavedConsent() { return LoadSaveFile(game().SavePath().string())->GPDRStatue; }
    // A dump without a "message" entry gives null here just as an explicit null does, because []
    // on this temporary object adds a missing key as null.
    nlohmann::json DumpedMessage() { return nlohmann::json::parse(DumpJson(game().session()))["message"]; }
};

TEST_F(MessageTest, TheConsentDialogAsksWithBothButtonsAndTheLinks) {
    StartFirstTime();
    const nlohmann::json message = DumpedMessage();
    EXPECT_EQ(message["text"], "May ads be personal? Read more below.");
    EXPECT_EQ(message["button"], "Yes");
    // TheEnd is true here as it is at the end of a mode. What sets consent apart is its refuse
    // button and links, which the other dialog hides.
    EXPECT_EQ(message["TheEnd"], true);
    EXPECT_EQ(message["RGPD"], true);
    EXPECT_EQ(message["FromTitle"], false);
    EXPECT_EQ(message["GoodlettersMsg"], false);
    Element& dialog = *game().engine().FindWithTag("Message");
    EXPECT_EQ(dialog.FindDescendant("RGPD2")->text->text, "No");
    EXPECT_TRUE(dialog.FindDescendant("RGPDButton")->activeInHierarchy());
    EXPECT_TRUE(dialog.FindDescendant("Links")->activeInHierarchy());
}

// Either answer is saved at once: an app ended right after it (no save point, no flush) keeps it.
TEST_F(MessageTest, EachConsentAnswerIsSavedAtOnceAndOpensTheTitle) {
    // Each pass makes a new session, so the refusal is also given on a first start.
    for (const bool accept : {true, false}) {
        StartFirstTime();
        game().data().progress.GPDRStatue = !accept;  // so that the answer shows
        // Yes has no handler of its own: it is the main button, bound to the same "back" that
        // closes the other messages. Only the refusal has a separate handler.
        testing::Tap(game(), accept ? "back" : "NoRGPD");
        EXPECT_EQ(game().data().progress.GPDRStatue, accept);
        EXPECT_EQ(SavedConsent(), accept);
        EXPECT_EQ(game().Screens(), (Screens{"Background", "Title"}));
        EXPECT_TRUE(DumpedMessage().is_null());

        game().session().Crash();
        game().Start();
        EXPECT_EQ(game().data().progress.GPDRStatue, accept);
        // The title opens directly after a refusal too, so having answered is remembered apart
        // from the answer; a false GPDRStatue alone does not bring the question back.
        EXPECT_EQ(game().Screens(), (Screens{"Background", "Title"}));
    }
}

// Closed abruptly or quit: either way the next start asks again, and no ad is asked for meanwhile.
TEST_F(MessageTest, AnAppClosedDuringConsentAsksAgainAndAsksForNoAdUntilTheAnswer) {
    StartFirstTime();
    game().session().Crash();
    game().Start();
    game().Frames(1);
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Message"}));
    EXPECT_TRUE(OpenMessage()->asksConsent());
    // Crash above stood for the abrupt end; Restart covers the quit. Both must leave the question
    // open.
    game().Restart();
    // 120 frames are two seconds, time enough for an ad request that does not wait for the answer
    // to show up.
    game().Frames(120);
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Message"}));
    EXPECT_EQ(game().PreferenceOnDisk("HasPlayed"), 0);
    EXPECT_TRUE(game().session().ads().requests().empty());
    testing::Tap(game(), "NoRGPD");
    EXPECT_EQ(game().PreferenceOnDisk("HasPlayed"), 1) << "flushed with the answer";
    // A refusal lets ads be asked for as well: both requests come within the two frames that Tap
    // runs.
    EXPECT_EQ(game().session().ads().requests().size(), 2u);
}

TEST_F(MessageTest, EnterAnswersYesToConsent) {
    StartFirstTime();
    // Cleared first, so that the true read below can only come from the key.
    game().data().progress.GPDRStatue = false;
    game().engine().PostKey({KeyPress::Kind::Enter});
    game().Frames(2);
    EXPECT_TRUE(game().data().progress.GPDRStatue);
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Title"}));
}

// The language is given when the session is made, hence a new one for each code. The expected
// pages stand in the order of the taps, so a link bound to another link's page fails even though
// all four pages open.
TEST_F(MessageTest, PrivacyLinksOpenTheGamesOwnPagesInThePlayersLanguage) {
    for (const std::string code : {"fr", "en", "de", "es", "it", "pt"}) {
        StartFirstTime(code);
        for (const char* link : {"LaunchPrivacyVexo", "LaunchPrivacyGoogle", "LaunchPrivacyAdcolony",
                                 "LaunchPrivacyAnalytics"}) {
            testing::Tap(game(), link);
        }
        const std::string folder = "privacy/" + code + "/";
        EXPECT_EQ(game().session().appService().urls(),
                  (std::vector<std::string>{folder + "quorp.html", folder + "ads.html", folder + "gdpr.html",
                                            folder + "analytics.html"}))
            << code;
        // Reading the pages is no answer: the dialog still waits after four of them.
        EXPECT_EQ(game().Screens(), (Screens{"Background", "Message"}));
    }
}

TEST_F(MessageTest, ClosingAMessageOverTheTitleTouchesNothingElse) {
    for (const bool byEscape : {false, true}) {
        StartOnTitle();
        // This screen carries the puzzle's tag, so a message that closed the puzzle on its way
        // out, as the one at the end of a mode does, would take it away too.
        game().engine().Instantiate(PuzzleStandIn());
        testing::Tap(game(), "LaunchCredZ");
        ASSERT_EQ(game().Screens(), (Screens{"Background", "Title", "PuzzleStandIn", "Message"}));
        // The "back" tapped below is also the yes of the consent dialog, so the flag is compared
        // to show that an ordinary message leaves it alone.
        const bool consent = game().data().progress.GPDRStatue;
        if (byEscape) {
            game().engine().PostKey({KeyPress::Kind::Escape});
            game().Frames(2);
        } else {
            testing::Tap(game(), "back");
        }
        EXPECT_EQ(game().Screens(), (Screens{"Background", "Title", "PuzzleStandIn"}));
        EXPECT_EQ(game().data().progress.GPDRStatue, consent);
    }
}

TEST_F(MessageTest, ClosingTheEndOfAModeClosesThePuzzleAndOpensTheTitle) {
    StartOnTitle();
    // NumberOfLevel is the index of a mode's last level, so one more means all solved: 1 + 1 = 2
    // in the test pack, with its two levels a mode.
    game().data().progress.TotalLevelDone[0] = game().data().NumberOfLevel[0] + 1;
    // The title was opened before the count changed, so its button still takes the press; a title
    // reopened on a finished mode would refuse it.
    testing::Tap(game(), "LaunchGame", "0");
    game().Frames(1);
    ASSERT_EQ(game().Screens(), (Screens{"Background", "Puzzle", "Message"}));
    // Refers into the open dialog, so it may be read only until the tap on "back" closes it.
    const Message& end = *OpenMessage();
    EXPECT_FALSE(end.RGPDButton->activeInHierarchy());
    EXPECT_FALSE(end.Links->activeInHierarchy());
    EXPECT_EQ(DumpedMessage()["TheEnd"], true);
    EXPECT_EQ(DumpedMessage()["FromTitle"], false);
    const bool consent = game().data().progress.GPDRStatue;
    testing::Tap(game(), "back");
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Title"}));
    EXPECT_EQ(game().data().progress.GPDRStatue, consent);
}

// What closing does runs once the dialog has gone, in the order given, whichever way it closed; a
// closing given again under its name runs once, as given last.
TEST_F(MessageTest, ClosingRunsWhatItsOpenersGaveOnceInTheirOrder) {
    for (const bool byEscape : {false, true}) {
        StartOnTitle();
        Message& message = InstantiateMessage(game().engine());
        std::vector<std::string> ran;
        message.OnClose("first", [&] { ran.push_back("first"); });
        message.OnClose("second", [&] { ran.push_back("second (earlier)"); });
        message.OnClose("third", [&] {
            ran.push_back("third");
            EXPECT_EQ(MessageOnShow(game().engine()), nullptr) << "the dialog is gone first";
        });
        // Giving "second" again drops its earlier closing and moves the name to the end, which
        // makes the order first, third, second.
        message.OnClose("second", [&] { ran.push_back("second"); });
        // A message with closings to run does not count as closing quietly, while the credits,
        // opened without any, do.
        EXPECT_FALSE(message.ClosesQuietly());
        game().Frames(1);
        if (byEscape) {
            game().engine().PostKey({KeyPress::Kind::Escape});
            game().Frames(2);
        } else {
            testing::Tap(game(), "back");
        }
        EXPECT_EQ(ran, (std::vector<std::string>{"first", "third", "second"})) << byEscape;
        EXPECT_EQ(game().Screens(), (Screens{"Background", "Title"}));
    }
}

// A plain message shows no links nor refuse button: its panel drops their room and stays centred,
// and the main button stays inside it, under the text.
TEST_F(MessageTest, APlainMessagesPanelEndsUnderItsMainButton) {
    StartFirstTime();
    const Message& consent = *OpenMessage();
    // Copied by value, because the consent dialog is gone by the time the two panels are compared.
    const Rect consentPanel = consent.Panel->worldRect();
    // The y axis points up: the panel's lower edge lies less than 100 under that of the refuse
    // button, the lowest button here.
    EXPECT_GT(consentPanel.min.y, consent.RGPDButton->worldRect().min.y - 100);
    testing::Tap(game(), "back");
    testing::Tap(game(), "LaunchCredZ");
    game().Frames(1);
    const Message& credits = *OpenMessage();
    const Rect panel = credits.Panel->worldRect();
    const Rect main = credits.BkButton->worldRect();
    EXPECT_LT(panel.height(), consentPanel.height() - 200);
    // With its centre kept, the panel loses height equally at both ends: 200 less raises the lower
    // edge by 100 and lowers the upper one by 100.
    EXPECT_NEAR(panel.center().y, consentPanel.center().y, 1);
    EXPECT_TRUE(panel.Contains(main.min) && panel.Contains(main.max));
    EXPECT_LT(main.min.y - panel.min.y, 100) << "no empty room under the main button";
    // The button's top may pass the lower edge of the text by less than one unit, which leaves
    // room for rounding.
    EXPECT_LT(main.max.y, credits.MessageText->worldRect().min.y + 1);
}

TEST_F(MessageTest, TheDialogFadesInOnlyWithAnimationsOn) {
    for (const bool animations : {false, true}) {
        StartOnTitle();
        game().data().progress.OptionAnim = animations;
        testing::Tap(game(), "LaunchCredZ");
        game().Frames(1);
        const Element& dialog = OpenMessage()->element();
        // The fade is already running after the frames of Tap and the one above, so the opacity
        // may have risen to a quarter; without animations it must already be near 1.
        EXPECT_NEAR(dialog.groupOpacity, animations ? 0 : 1, 0.25f) << animations;
        game().Frames(15);  // a quarter of a second
        EXPECT_FLOAT_EQ(dialog.groupOpacity, 1) << animations;
    }
}

}  // namespace
}  // namespace quorp
