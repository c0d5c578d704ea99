// The tutorial: on the sixth level of the first mode to get there, every letter but the last is
// given, the hand points at the hint button and the rest of the screen is locked; FinaliseTuto
// ends it for good; started again it shows the hand without giving letters, and once the bonus
// menu has been opened it never starts again.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/save/load_sav.h"
#include "game/save/save_file_check.h"
#include "game/screens/puzzle/tutorial.h"
#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;

Element* Hand(const Engine& engine) {
    Element* hand = engine.FindWithTag("Hand");
    return hand && !hand->destroyPending() ? hand : nullptr;
}

bool AnyTappable(const std::vector<Element*>& buttons) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const Element* b) { return b->button && b->button->interactable; });
}

bool AllTappable(const std::vector<Element*>& buttons) {
    return std::all_of(buttons.begin(), buttons.end(),
                       [](const Element* b) { return b->button && b->button->interactable; });
}

// The tutorial progress as the save file holds it.
bool SavedTutorialDone(PuzzleScreen& screen) {
    Result<DataGame> saved = LoadSaveFile(screen.session().SavePath().string());
    EXPECT_TRUE(saved.ok());
    return saved.ok() && saved->TutoStep[0];
}

TEST(Tutorial, TheSixthLevelGivesAllButTheLastLetterPointsAtTheHintButtonAndLocksTheRest) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = 100;
    GamePlay& play = screen.Open(0, 5);  // "lion"
    EXPECT_EQ(screen.Row(), u"$$$_******");
    EXPECT_EQ(screen.data().progress.GlobalStars, 100);
    Element* hand = Hand(screen.engine());
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(play.tutorial().handShown());
    EXPECT_EQ(hand->child(0).child(1).child(0).text->text, "Tap here for a free hint");
    // The placed part sits a quarter of the button's height below the button's centre.
    const Vec2 button = play.hints().BtnInd->worldPosition();
    const Vec2 placed = hand->child(0).worldPosition();
    EXPECT_NEAR(placed.x, button.x, 0.01);
    EXPECT_NEAR(placed.y, button.y - 0.25f * play.hints().BtnInd->size.y, 0.01);

    ASSERT_FALSE(play.tutorial().WholeButton.empty());
    EXPECT_FALSE(AnyTappable(play.tutorial().WholeButton));
    EXPECT_TRUE(std::find(play.tutorial().WholeButton.begin(), play.tutorial().WholeButton.end(),
                          play.ButtonUp[0]) != play.tutorial().WholeButton.end())
        << "the back button is locked too";
    EXPECT_TRUE(std::find(play.tutorial().WholeButton.begin(), play.tutorial().WholeButton.end(),
                          play.hints().BtnInd) == play.tutorial().WholeButton.end());
    EXPECT_TRUE(play.hints().BtnInd->activeInHierarchy());
    EXPECT_TRUE(play.hints().BtnInd->button->interactable);

    // Neither taps nor typing reach the keys.
    const int n = screen.KeyOf(u'n');
    ASSERT_GE(n, 0);
    screen.Tap(*play.ClavButton[static_cast<std::size_t>(n)]);
    screen.engine().PostKey({KeyPress::Kind::Character, U'n'});
    screen.Frames(2);
    EXPECT_EQ(screen.Row(), u"$$$_******");
}

TEST(Tutorial, FlipsEndingDuringTheTutorialLeaveTheScreenLocked) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 5, true);
    screen.Seconds(5);
    EXPECT_EQ(screen.Row(), u"$$$_******");
    EXPECT_FALSE(AnyTappable(play.tutorial().WholeButton));
    EXPECT_TRUE(Hand(screen.engine()));
}

TEST(Tutorial, TheFreeLetterThenFinaliseTutoSolvesTheLevelUnlocksAndSaves) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = 100;
    GamePlay& play = screen.Open(0, 5);
    play.hints().Bonus(true);
    play.tutorial().FinaliseTuto();
    screen.Frames(1);
    EXPECT_EQ(Hand(screen.engine()), nullptr);
    EXPECT_TRUE(screen.data().progress.TutoStep[0]);
    EXPECT_TRUE(play.win().Win);
    EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 6);
    EXPECT_EQ(screen.data().progress.GlobalStars, 105)
        << "the letter was free; the win is paid with its judgement";
    EXPECT_TRUE(SavedTutorialDone(screen)) << "FinaliseTuto saves";
}

TEST(Tutorial, TheFreeZoomOutThenFinaliseTutoLeavesTheLastSlotEmpty) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = 100;
    GamePlay& play = screen.Open(0, 5);
    play.LvlImg->localScale = {3, 3, 1};
    play.hints().LaunchDeZooM(true);
    play.tutorial().FinaliseTuto();
    screen.Seconds(5);
    EXPECT_EQ(Hand(screen.engine()), nullptr);
    EXPECT_EQ(screen.Row(), u"$$$_******");
    EXPECT_EQ(screen.data().progress.GlobalStars, 100);
    EXPECT_LT(play.LvlImg->localScale.x, 3);
    EXPECT_TRUE(AllTappable(play.tutorial().WholeButton));
    const int n = screen.KeyOf(u'n');
    screen.Tap(*play.ClavButton[static_cast<std::size_t>(n)]);
    screen.Frames(2);
    EXPECT_EQ(screen.Row(), u"**********") << "the player's own n solves it";
    EXPECT_TRUE(play.win().Win);
}

// The test pack's easy mode is too short for a save at its sixth level: the restart cases run the
// tutorial on the second.
TEST(Tutorial, StartedAgainItShowsTheHandWithoutGivingLetters) {
    PuzzleScreen screen;
    screen.data().Launchtuto = 1;
    screen.Open(0, 1);  // "summer"
    const std::u16string keys = screen.Keys();
    screen.session().session().GoToBackground();  // saves the board
    screen.Frames(1);
    screen.session().Restart();
    screen.data().Launchtuto = 1;
    GamePlay& play = screen.Open(0, 1);
    EXPECT_EQ(screen.Row(), u"$$$$$_****");
    EXPECT_EQ(screen.Keys(), keys);
    EXPECT_NE(Hand(screen.engine()), nullptr);
    EXPECT_FALSE(AnyTappable(play.tutorial().WholeButton));
}

TEST(Tutorial, OnceTheMenuHasBeenOpenedItNeverStartsAgain) {
    PuzzleScreen screen;
    screen.data().Launchtuto = 1;
    screen.Open(0, 1);
    screen.data().progress.TutoStep[1] = true;  // the bonus menu's first opening, which saves
    screen.data().save.SaveGame(false);
    screen.session().Restart();
    screen.data().Launchtuto = 1;
    GamePlay& play = screen.Open(0, 1);
    EXPECT_EQ(Hand(screen.engine()), nullptr);
    EXPECT_FALSE(play.tutorial().handShown());
    EXPECT_TRUE(AllTappable(play.tutorial().WholeButton));
    EXPECT_TRUE(play.hints().BtnInd->activeSelf());
}

TEST(Tutorial, StartsOnlyAtItsLevelAndNotOnceCompleted) {
    PuzzleScreen screen;
    screen.Open(0, 4);
    EXPECT_EQ(Hand(screen.engine()), nullptr);
    screen.Close();
    screen.data().progress.TutoStep[0] = true;
    screen.Open(0, 5);
    EXPECT_EQ(Hand(screen.engine()), nullptr);
    EXPECT_EQ(screen.Row(), u"____******");
}

TEST(Tutorial, TheSpecialModePointsAtTheButtonOfTheLayoutInUse) {
    struct Case {
        int mapping;
        const char* tag;
    };
    for (const Case c : {Case{2, "SpeHinbtn"}, Case{1, "Hinbtn"}}) {
        PuzzleScreen screen;
        screen.data().Mapping = c.mapping;
        screen.Open(3, 5);
        Element* hand = Hand(screen.engine());
        ASSERT_NE(hand, nullptr);
        const Element* button = screen.engine().FindWithTag(c.tag);
        EXPECT_NEAR(hand->child(0).worldPosition().y, button->worldPosition().y - 0.25f * button->size.y,
                    0.01)
            << c.tag;
    }
}

}  // namespace
}  // namespace quorp
