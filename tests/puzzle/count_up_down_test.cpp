// The header's star counter on the headless fixed clock.
#include "game/screens/puzzle/count_up_down.h"

#include "tests/puzzle/puzzle_session.h"

namespace quorp {
namespace {

// Runs the star counter of the puzzle screen's label by moving the engine's clock and reading the
// label's text. A launch takes start, goal and step from the component's fields, writes the first
// number at once and the next ones half a second apart. At the end the fields go back to 0, which
// the tests take as the sign that the count is over.
class CountUpDownTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session.Start();
        session.Open("PicturePuzzle");
        session.Frames(1);
        label = session.engine().FindWithTag("Stars");
        counter = label->GetComponent<CountUpDown>();
    }
    // A count from `from` to `goal`, as the puzzle screen starts one.
    void Count(int from, int goal, bool down) {
        // The fields are filled before the launch because the launch itself already writes the
        // first step from them.
        counter->ActualStars = from;
        counter->EndStars = goal;
        counter->Amount = 1;
        if (down)
            counter->LaunchDownStars();
        else
            counter->LaunchUpStars();
    }
    std::string shown() const { return label->text->text; }

    testing::PuzzleSession session;
    Element* label = nullptr;
    CountUpDown* counter = nullptr;
};

TEST_F(CountUpDownTest, CountsOneStarEveryHalfSecondTheFirstAtOnce) {
    const double start = session.engine().time();
    Count(120, 125, false);
    EXPECT_EQ(shown(), "121");
    // The probes lie midway between the steps at 0, 0.5, 1, 1.5 and 2 s, so a frame more or less
    // changes nothing. The goal shows from 2 s, but the fields are cleared only after one more
    // wait.
    for (const auto& [after, expected] : std::vector<std::pair<double, std::string>>{
             {0.25, "121"}, {0.75, "122"}, {1.25, "123"}, {1.75, "124"}, {2.25, "125"}}) {
        session.RunUntil(start + after);
        EXPECT_EQ(shown(), expected) << "after " << after << " s";
        EXPECT_EQ(counter->EndStars, 125) << "still counting after " << after << " s";
    }
    session.RunUntil(start + 2.75);
    EXPECT_EQ(shown(), "125");
    EXPECT_EQ(counter->ActualStars, 0);
    EXPECT_EQ(counter->EndStars, 0);
}

TEST_F(CountUpDownTest, CountsDownToAHintsPrice) {
    const double start = session.engine().time();
    Count(60, 16, true);
    EXPECT_EQ(shown(), "59");
    session.RunUntil(start + 0.75);
    EXPECT_EQ(shown(), "58");
    // From 60 to 16 is 44 steps: the first at 0 s, the last at 43 * 0.5 = 21.5 s, the reset at 22
    // s. The probe at 22.25 s is past them all.
    session.RunUntil(start + 44 * 0.5 + 0.25);
    EXPECT_EQ(shown(), "16");
    EXPECT_EQ(counter->EndStars, 0);
}

TEST_F(CountUpDownTest, AGoalEqualToTheCountWritesNothingAndResetsAtOnce) {
    // Differs from the 61 used below, so any write would show.
    label->text->text = "60";
    for (bool down : {false, true}) {
        Count(61, 61, down);
        EXPECT_EQ(shown(), "60");
        EXPECT_EQ(counter->ActualStars, 0);
        EXPECT_EQ(counter->EndStars, 0);
    }
}

TEST_F(CountUpDownTest, TheFirstCountToReachItsGoalEndsTheOtherToo) {
    Count(10, 12, false);
    counter->StartSequence(counter->UpStars(1));  // a second count on the same fields
    // Each launch takes its first step at once on the shared fields: 10 to 11, then 11 to 12.
    EXPECT_EQ(shown(), "12");
    session.Frames(1);
    // Longer than one wait, so both sequences wake, find the goal reached and end without going
    // past 12.
    session.RunUntil(session.engine().time() + 0.6);
    EXPECT_EQ(counter->EndStars, 0);
    EXPECT_EQ(counter->runningSequences(), 0u);
    EXPECT_EQ(shown(), "12");
}

}  // namespace
}  // namespace quorp
