// The win of a level on the real puzzle screen: the reward table, the banner and its flying stars,
// the counting header, the next-level panel with its save, and the move on to the next level or
// to the end of the mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;
using testing::Solve;

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Each star in the air is a screen named "FlyingLetter", so counting that name gives the number in
// flight at this frame.
int Flights(PuzzleScreen& screen) {
    return Count(screen.session().Screens(), "FlyingLetter");
}

// Runs frames until `holds`, at most `seconds`; returns whether it came to hold.
template <class Condition>
bool RunUntil(PuzzleScreen& screen, float seconds, Condition holds) {
    // Time is counted in frames at 60 per second, so 2 seconds is at most 120 frames. A condition
    // that already holds runs no frame, and the check after the loop covers the state left by the
    // last one. The condition is called once per frame, so it may carry state between calls.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (holds()) return true;
        screen.Frames(1);
    }
    return holds();
}

TEST(WinAndProgression, TheRewardFollowsTheBandsOfEachMode) {
    struct Case {
        int mode;
        int solved;
        int stars;
    };
    // Neighbouring rows pin the edges of the bands: mode 0 goes from 5 to 7 stars between 10 and
    // 11 solved levels, while mode 3 goes from 3 to 5 between 14 and 15.
    const std::vector<Case> cases = {
        {0, 1, 5},   {0, 10, 5}, {0, 11, 7},  {0, 49, 7}, {0, 50, 9},  {0, 100, 10}, {0, 399, 4}, {0, 400, 3},
        {0, 999, 3}, {1, 1, 2},  {1, 250, 2}, {2, 1, 1},  {2, 250, 1}, {3, 1, 3},    {3, 14, 3},  {3, 15, 5},
        {3, 17, 5},  {3, 19, 5}, {3, 20, 5},  {3, 50, 7}, {3, 120, 7}, {3, 174, 4},  {3, 175, 3},
    };
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 0);
    for (const Case& c : cases) {
        // Only the mode and its solved count change between rows, on one open screen, so
        // ReturnGoodBonus has to work from the current data on each call rather than from what was
        // set when the screen opened.
        screen.data().ActualSlot = c.mode;
        screen.data().progress.TotalLevelDone[static_cast<std::size_t>(c.mode)] = c.solved;
        EXPECT_EQ(play.win().ReturnGoodBonus(), c.stars)
            << "mode " << c.mode << ", " << c.solved << " solved";
    }
}

TEST(WinAndProgression, AWinPaysTheStarsThroughTheHeaderAndShowsTheSavedNextLevelPanel) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = 120;
    GamePlay& play = screen.Open(0, 0);
    const Element& label = *play.header().TextUp[0];
    ASSERT_EQ(label.text->text, "120");
    Solve(screen);
    EXPECT_TRUE(play.win().Win);
    EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 1);

    // Waiting for the first change of the label gives the timing below a fixed start: the count
    // already reads 121 when sampling begins.
    ASSERT_TRUE(RunUntil(screen, 2, [&] { return label.text->text != "120"; })) << "the count starts";
    EXPECT_EQ(Count(screen.session().Screens(), "WinBanner"), 1);
    EXPECT_EQ(screen.engine().FindWithTag("WinLine")->FindDescendant("Bonus")->text->text, "5");
    EXPECT_TRUE(play.win().GivinStars);
    // The header counts one star every 0.5 s, the first at once.
    std::vector<std::string> shown{label.text->text};
    std::vector<double> at{screen.engine().time()};
    int mostFlights = 0;
    // The four remaining steps take 4 x 0.5 = 2 seconds after the first; the other 0.6 leaves time
    // for the last star to land and the banner to go, both checked after the loop.
    while (screen.engine().time() < at[0] + 2.6) {
        screen.Frames(1);
        mostFlights = std::max(mostFlights, Flights(screen));
        if (label.text->text != shown.back()) {
            shown.push_back(label.text->text);
            at.push_back(screen.engine().time());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"121", "122", "123", "124", "125"}));
    // The label can only change on a frame, so a step may be seen up to one frame, 1/60 s, off the
    // half second; 1e-6 absorbs rounding.
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.5, 1.0 / 60 + 1e-6);
    // This is the peak number in the air at once, not a running total, so it reaches 5 only if the
    // flights overlap.
    EXPECT_EQ(mostFlights, 5) << "one flying star per star won";
    EXPECT_EQ(Flights(screen), 0) << "every star landed on the header icon";
    EXPECT_EQ(screen.data().progress.GlobalStars, 125);
    EXPECT_FALSE(play.win().GivinStars);
    EXPECT_EQ(Count(screen.session().Screens(), "WinBanner"), 0) << "the banner shrank away";

    ASSERT_TRUE(play.NextLevel->activeInHierarchy());
    EXPECT_EQ(play.NextLevel->FindDescendant("NextLevelText")->text->text, "Next level");
    EXPECT_FALSE(play.Clav0->activeInHierarchy());
    EXPECT_FALSE(play.HintCenter->activeInHierarchy());
    EXPECT_FALSE(play.HintBottom->activeInHierarchy());
    for (const Element* button : play.ButtonUp) EXPECT_FALSE(button->button->interactable);

    // Reading the totals after a crash and a new start shows that they came through the save. The
    // screen behind play and label belongs to the earlier run, so neither is used from here on.
    screen.session().session().Crash();
    screen.session().Start();
    EXPECT_EQ(screen.data().progress.GlobalStars, 125) << "the payout is saved";
    EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 1) << "with the solved level";
}

TEST(WinAndProgression, ARewardOfNothingFliesNoStarYetTheBannerGoesAndThePanelComesASecondLater) {
    PuzzleScreen screen;
    // This entry is the reward for the first level of mode 0, and it has to be zero before the win
    // is judged.
    screen.data().BonusUp[0][0] = 0;
    screen.data().progress.GlobalStars = 30;
    GamePlay& play = screen.Open(0, 0);
    Solve(screen);
    ASSERT_TRUE(RunUntil(screen, 3, [&] { return Count(screen.session().Screens(), "WinBanner") == 1; }));
    EXPECT_EQ(screen.engine().FindWithTag("WinLine")->FindDescendant("Bonus")->text->text, "0");
    // The payout ends in the frame in which the banner, grown, starts to shrink.
    float width = 0;
    // The width of the previous frame is kept between calls. Starting from 0, a growing banner
    // never measures below it, so the first frame with a smaller scale is the one where shrinking
    // begins.
    ASSERT_TRUE(RunUntil(screen, 1, [&] {
        const Element* line = screen.engine().FindWithTag("WinLine");
        const bool shrinking = line && line->localScale.x < width;
        if (line) width = line->localScale.x;
        return shrinking;
    }));
    EXPECT_FALSE(play.win().GivinStars);
    const double payout = screen.engine().time();
    EXPECT_TRUE(RunUntil(screen, 1, [&] { return Count(screen.session().Screens(), "WinBanner") == 0; }));
    EXPECT_EQ(Flights(screen), 0);
    // The wait for the banner to vanish has already used part of the second, so only the remainder
    // up to payout + 0.9 is run. The further 0.2 ends at about payout + 1.1, which places the
    // panel's appearance between those two moments.
    screen.Seconds(static_cast<float>(payout + 0.9 - screen.engine().time()));
    EXPECT_FALSE(play.NextLevel->activeInHierarchy()) << "not before the second is over";
    screen.Seconds(0.2f);
    EXPECT_TRUE(play.NextLevel->activeInHierarchy());
    EXPECT_EQ(screen.data().progress.GlobalStars, 30);
    EXPECT_EQ(play.header().TextUp[0]->text->text, "30");
}

// Solves the current level and waits for the next-level panel.
void WinToThePanel(PuzzleScreen& screen) {
    Solve(screen);
    // An ASSERT in a helper returns from the helper alone, so after a timeout the calling test
    // records the failure but still runs on.
    ASSERT_TRUE(RunUntil(screen, 6, [&] { return screen.play().NextLevel->activeInHierarchy(); }));
}

TEST(WinAndProgression, TheNextLevelControlStartsTheNextLevelWithItsPicture) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 0);
    WinToThePanel(screen);
    // The counter is read after the win and before the tap, so the later + 1 measures the move to
    // the next level alone.
    const int adCounter = screen.data().progress.AdNumber;
    screen.Tap(*play.NextLevel->FindDescendant("NextLevelButton"));
    screen.Frames(1);
    EXPECT_FALSE(play.win().Win);
    EXPECT_FALSE(play.LockTouch);
    EXPECT_EQ(play.header().TextUp[1]->text->text, "Quorp : 2");
    EXPECT_EQ(screen.data().ActualWord, u"summer");
    // "summer" has six letters, which gives six empty slots and four unused ones in the row of
    // ten.
    EXPECT_EQ(screen.Row(), u"______****") << "a fresh board";
    EXPECT_EQ(screen.data().progress.AdNumber, adCounter + 1);
    EXPECT_FALSE(play.NextLevel->activeInHierarchy());
    EXPECT_TRUE(play.Clav0->activeInHierarchy());
    EXPECT_TRUE(play.HintCenter->activeInHierarchy());
    for (const Element* button : play.ButtonUp) EXPECT_TRUE(button->button->interactable);
    const std::vector<std::string>& events = screen.session().session().analytics().events();
    EXPECT_EQ(Count(events, "QP:1"), 1);
    const std::vector<std::string>& log = screen.session().session().appService().log();
    EXPECT_EQ(Count(log, "Current Level : lvl2.jpg"), 1);
}

TEST(WinAndProgression, EnterLeadsOnFromThePanelOnly) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 0);
    // Enter is pressed first on an unsolved level, where it must change nothing; the same key
    // after the win then has to move on.
    screen.engine().PostKey({KeyPress::Kind::Enter, 0});
    screen.Frames(1);
    EXPECT_EQ(play.header().TextUp[1]->text->text, "Quorp : 1") << "no panel, no move";
    WinToThePanel(screen);
    screen.engine().PostKey({KeyPress::Kind::Enter, 0});
    screen.Frames(1);
    EXPECT_EQ(play.header().TextUp[1]->text->text, "Quorp : 2");
}

TEST(WinAndProgression, TheModeEndsAfterTheLevelPastNumberOfLevelAndNotBefore) {
    PuzzleScreen screen;
    // With the limit at 1, the move from level 1 to level 2 must still happen, and only the move
    // after level 2 ends the mode.
    screen.data().NumberOfLevel[0] = 1;
    GamePlay& play = screen.Open(0, 0);
    // The reference follows the live event list, so events recorded by later moves show up in it
    // without fetching it again.
    const std::vector<std::string>& events = screen.session().session().analytics().events();
    WinToThePanel(screen);
    play.win().NexlevelUp();
    screen.Frames(1);
    EXPECT_EQ(screen.session().Screens().back(), "Puzzle") << "level 2 of a mode of 1 still plays";
    EXPECT_EQ(Count(events, "QP: The End"), 0);
    WinToThePanel(screen);
    play.win().NexlevelUp();
    screen.Frames(1);
    EXPECT_EQ(screen.session().Screens().back(), "Message");
    // The size is asserted before indexing, so a missing event stops the test instead of reading
    // past the end. One event precedes "QP:2", and the second move adds the last two.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1], "QP:2");
    EXPECT_EQ(events[2], "QP: The End") << "the count first, then the end";
}

}  // namespace
}  // namespace quorp
