// The win banner of assets/screens/WinBanner.xml over a test puzzle screen.
#include "game/screens/win_banner/win_sequence.h"

#include "tests/puzzle/puzzle_session.h"

namespace quorp {
namespace {

// Each test gets a running session with the puzzle screen opened first. The banner goes over it,
// and the shrinking test looks for the element tagged GamePlay once the banner is gone.
class WinSEquenceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session.Start();
        session.Open("PicturePuzzle");
        session.Frames(1);
    }
    // Opens the banner as the puzzle screen does, recording where it has the stars paid from.
    Element& OpenBanner(Vec2 position = {}) {
        Element& banner = session.Open("WinBanner", position);
        // Set before the test runs its next frame, so it is in place when the banner has grown. It
        // notes each call, so the size of launches tells how often the stars were sent.
        banner.child(0).GetComponent<WinSEquence>()->onGrown = [this](Vec2 star) {
            launches.push_back(star);
        };
        return banner;
    }
    testing::PuzzleSession session;
    std::vector<Vec2> launches;
};

TEST_F(WinSEquenceTest, GrowsByAStepPerFrameThenLaunchesTheStarsFromItsStarOnce) {
    Element& banner = OpenBanner({0, -100});
    Element* line = session.engine().FindWithTag("WinLine");
    ASSERT_EQ(line, &banner.child(0));
    WinSEquence& win = *line->GetComponent<WinSEquence>();
    std::vector<float> widths;
    // The width is noted after the frame, so the frame that launches the stars is still in the
    // list. Twelve frames bound the wait if no launch comes.
    for (int frame = 0; frame < 12 && launches.empty(); ++frame) {
        session.Frames(1);
        widths.push_back(line->localScale.x);
    }
    // Each frame adds 0.12: nine steps reach 1.08, past full width, and the tenth frame sets
    // exactly 1.0 and launches.
    const std::vector<float> grown = {0.12f, 0.24f, 0.36f, 0.48f, 0.6f, 0.72f, 0.84f, 0.96f, 1.08f, 1.0f};
    ASSERT_EQ(widths.size(), grown.size());
    for (std::size_t i = 0; i < grown.size(); ++i) EXPECT_NEAR(widths[i], grown[i], 1e-5) << "frame " << i;
    EXPECT_EQ(line->localScale.y, 1.0f);
    ASSERT_EQ(launches.size(), 1u);
    const Vec2 star = win.Stars->worldPosition();
    EXPECT_EQ(launches[0].x, star.x);
    EXPECT_EQ(launches[0].y, star.y);
    EXPECT_EQ(win.StarsLocation.y, star.y);
    session.Frames(5);
    EXPECT_EQ(launches.size(), 1u);
}

TEST_F(WinSEquenceTest, ShrinksAwayAndRemovesTheWholeBanner) {
    Element& banner = OpenBanner();
    session.Frames(12);
    ElementHandle instance = banner.handle();
    Element& line = banner.child(0);
    line.GetComponent<WinSEquence>()->DestroyStrip();
    // DestroyStrip takes the first step itself, before another frame runs: 1 - 0.12 = 0.88. Seven
    // frames later eight steps are done, 1 - 0.96 = 0.04, and the banner is still alive.
    EXPECT_NEAR(line.localScale.x, 0.88f, 1e-5);
    session.Frames(7);
    EXPECT_NEAR(line.localScale.x, 0.04f, 1e-5);
    ASSERT_TRUE(session.engine().IsAlive(instance));
    session.Frames(2);
    EXPECT_FALSE(session.engine().IsAlive(instance));
    EXPECT_NE(session.engine().FindWithTag("GamePlay"), nullptr) << "the puzzle screen stays";
}

TEST_F(WinSEquenceTest, ABannerThatNobodyWaitsForGrowsAllTheSame) {
    Element& banner = session.Open("WinBanner");
    session.Frames(12);
    EXPECT_EQ(banner.child(0).localScale.x, 1.0f);
}

}  // namespace
}  // namespace quorp
