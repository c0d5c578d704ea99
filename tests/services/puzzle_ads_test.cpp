// The ads on the real puzzle screen: the units and the consent marker of every request, the
// interstitial between levels, and the banner of the win.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/ads/ad_manager.h"
#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;
using Extras = std::vector<std::pair<std::string, std::string>>;

// One second of loading at 60 frames a second, and one more frame in which the game sees the
// result.
constexpr int kLoadFrames = 61;

ScriptedAdClient& Ads(PuzzleScreen& screen) {
    return screen.session().session().ads();
}

// Returns a copy, which later requests cannot change. The index must not be past the end of the
// list.
std::vector<RecordedAdRequest> RequestsSince(PuzzleScreen& screen, std::size_t first) {
    const std::vector<RecordedAdRequest>& all = Ads(screen).requests();
    return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
}

TEST(PuzzleAds, EveryRequestCarriesTheConsentOfItsMomentOnly) {
    PuzzleScreen screen;
    screen.Open(0, 1);
    screen.Frames(kLoadFrames);
    // The start-up's video and interstitial, and the puzzle screen's banner.
    std::vector<RecordedAdRequest> plain = RequestsSince(screen, 0);
    ASSERT_GE(plain.size(), 3u);
    // Keeps the last three, since an earlier start in the same session may have asked for ads too.
    // The size check above keeps end() - 3 inside the list.
    plain.erase(plain.begin(), plain.end() - 3);
    EXPECT_EQ(plain[0].format, AdFormat::Rewarded);
    EXPECT_EQ(plain[1].format, AdFormat::Interstitial);
    EXPECT_EQ(plain[2].format, AdFormat::Banner);
    for (const RecordedAdRequest& request : plain) EXPECT_TRUE(request.extras.empty());

    // The flag is set without calling ConsentKnown, which would drop the ads asked for under the
    // other choice. Here they stay, and the new value must show in the requests made from now on.
    screen.data().progress.GPDRStatue = false;
    EXPECT_TRUE(screen.data().ads.interstitial->IsLoaded()) << "a loaded ad keeps its request";
    const std::size_t before = Ads(screen).requests().size();
    screen.data().ads.RequestRewardBasededVideo();
    screen.data().ads.RequestInterstitial();
    // Opening the screen again makes it ask for a new banner, the third request expected below.
    screen.Close();
    screen.Open(0, 1);
    const std::vector<RecordedAdRequest> later = RequestsSince(screen, before);
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(later[0].format, AdFormat::Rewarded);
    EXPECT_EQ(later[1].format, AdFormat::Interstitial);
    EXPECT_EQ(later[2].format, AdFormat::Banner);
    // The whole list is compared, so a second extra beside the marker would fail as well.
    for (const RecordedAdRequest& request : later) EXPECT_EQ(request.extras, (Extras{{"npa", "1"}}));
    EXPECT_TRUE(plain[0].extras.empty() && plain[1].extras.empty()) << "earlier requests stay as they were";
}

TEST(PuzzleAds, ADebugBuildUsesTheTestUnitOfEachFormat) {
    for (bool debug : {false, true}) {
        testing::GameSession game;
        // Debug has to be requested before the start, as the start's own requests already use the
        // test units.
        if (debug) game.RequestDebug();
        game.StartPastConsent();
        game.engine().Instantiate("Puzzle");
        game.Frames(1);
        const BuildSettings& units = game.data().settings;
        // The last start's video and interstitial, then the puzzle screen's banner.
        const std::vector<RecordedAdRequest>& all = game.session().ads().requests();
        // Five in all: the first two come before the last start's pair, and the banner is the
        // fifth. The comparison needs the last three.
        ASSERT_EQ(all.size(), 5u);
        const std::vector<RecordedAdRequest> requests(all.end() - 3, all.end());
        EXPECT_EQ(requests[0].unit, debug ? units.RewardedTestUnit : units.RewardedUnit);
        EXPECT_EQ(requests[1].unit, debug ? units.InterstitialTestUnit : units.InterstitialUnit);
        EXPECT_EQ(requests[2].unit, debug ? units.BannerTestUnit : units.BannerUnit);
    }
}

// Advances through the next-level control with `solved[i]` levels of the mode solved at advance
// i + 1; returns the advances at which an interstitial showed. Each shown one is closed, and the
// next one has loaded before the next advance.
std::vector<int> InterstitialsOverAdvances(PuzzleScreen& screen, const std::vector<int>& solved) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < solved.size(); ++i) {
        // A larger count after the advance is the sign that an ad was shown.
        const std::size_t shows = Ads(screen).shows().size();
        // Written again before each advance, so the decision sees solved[i] whatever the advance
        // before left there.
        screen.data().progress.TotalLevelDone[0] = solved[i];
        screen.play().win().NexlevelUp();
        screen.Frames(1);
        if (Ads(screen).shows().size() == shows) continue;
        EXPECT_EQ(Ads(screen).shows().back().format, AdFormat::Interstitial);
        shown.push_back(static_cast<int>(i) + 1);
        EXPECT_TRUE(Ads(screen).CloseAdOnShow().ok());
        // Closing an interstitial sends a request for the next one. Advances take one frame each,
        // so without this wait the next due ad would not be loaded and the expected list would
        // come out shorter.
        screen.Frames(kLoadFrames);
    }
    return shown;
}

// The ad is due once AdNumber has reached 3 before an advance, and the count is 1 after it. From
// 0, advances 1 to 3 bring it to 3 and the 4th shows; it then goes 1, 2, 3 and the 7th shows, then
// the 10th. With too few levels solved the count still rises, so in the last case the 6th advance,
// the first with 4 solved, shows at once and the 9th follows.
TEST(PuzzleAds, TheInterstitialComesAtTheFourthAdvanceAndEveryThirdAfterOnceFourLevelsAreSolved) {
    struct Case {
        const char* what;
        bool adsActive;
        std::vector<int> solved;
        std::vector<int> shown;
    };
    // Round brackets make ten entries of 4; braces would make the two entries 10 and 4.
    const std::vector<int> fourSolved(10, 4);
    const Case cases[] = {
        {"a new player", true, fourSolved, {4, 7, 10}},
        {"ads switched off", false, fourSolved, {}},
        {"3 solved at first", true, {1, 2, 3, 3, 3, 4, 4, 4, 4}, {6, 9}},
    };
    for (const Case& c : cases) {
        PuzzleScreen screen;
        screen.data().progress.DisplayAds = c.adsActive;
        screen.Open(0, 4);
        // The start-up's interstitial must have loaded, or the first due advance would show
        // nothing.
        screen.Frames(kLoadFrames);
        ASSERT_EQ(screen.data().progress.AdNumber, 0);
        EXPECT_EQ(InterstitialsOverAdvances(screen, c.solved), c.shown) << c.what;
        // With ads off nothing starts the count over, so ten advances leave it at 10.
        if (!c.adsActive) {
            EXPECT_EQ(screen.data().progress.AdNumber, 10) << c.what;
        }
    }
}

TEST(PuzzleAds, TheRateForBonusWayOnCountsTheAdvanceButShowsNoInterstitial) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 4);
    screen.Frames(kLoadFrames);
    // The next test opens the same level and finds an ad due at 3 already, so at 5 it is the way
    // on that holds the ad back. The count goes to 6 and does not start over at 1.
    screen.data().progress.AdNumber = 5;
    play.NextlevelWithrateBonus();
    screen.Frames(1);
    EXPECT_TRUE(Ads(screen).shows().empty());
    EXPECT_EQ(screen.data().progress.AdNumber, 6);
}

TEST(PuzzleAds, AnInterstitialNotLoadedWhenDueShowsNothingIsAskedForAgainAndTheCountStartsOver) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 4);  // the start-up's interstitial is still loading
    // At 3 the coming advance is the one with an ad due.
    screen.data().progress.AdNumber = 3;
    const std::size_t before = Ads(screen).requests().size();
    play.win().NexlevelUp();
    screen.Frames(1);
    EXPECT_TRUE(Ads(screen).shows().empty());
    const std::vector<RecordedAdRequest> later = RequestsSince(screen, before);
    // Other requests may follow in the same frame, so just the first is checked.
    ASSERT_GE(later.size(), 1u);
    EXPECT_EQ(later[0].format, AdFormat::Interstitial);
    // It is 1 and not 4: a due advance starts the count over even when nothing could be shown, so
    // the next try is three advances away.
    EXPECT_EQ(screen.data().progress.AdNumber, 1);
}

// Solves the level on screen and runs until the next-level panel shows, recording whether the
// banner ad was visible at any frame before the win banner was created.
void WinToThePanel(PuzzleScreen& screen, std::vector<bool>& bannerVisible) {
    const std::u16string answer = screen.data().ActualWord;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        // A slot that shows $ takes no key. The row and the answer share their index, so passing
        // over it keeps the later letters in place.
        if (screen.Row()[i] == u'$') continue;
        screen.play().input().PressClav(screen.KeyOf(answer[i]));
    }
    // Six seconds at most, so a panel that never comes fails the check below instead of hanging
    // the test.
    for (int frame = 0; frame < 6 * 60 && !screen.play().NextLevel->activeInHierarchy(); ++frame) {
        screen.Frames(1);
        bannerVisible.push_back(Ads(screen).banners().back().visible);
    }
    ASSERT_TRUE(screen.play().NextLevel->activeInHierarchy());
}

TEST(PuzzleAds, TheBannerIsLoadedHiddenShownWithTheWinAndHiddenAtTheAdvance) {
    for (bool adsActive : {true, false}) {
        PuzzleScreen screen;
        screen.data().progress.DisplayAds = adsActive;
        GamePlay& play = screen.Open(0, 1);
        screen.Frames(kLoadFrames);
        ASSERT_EQ(Ads(screen).banners().size(), 1u);
        EXPECT_TRUE(Ads(screen).banners()[0].loaded);
        EXPECT_FALSE(Ads(screen).banners()[0].visible) << "loaded, yet hidden";
        std::vector<bool> visible;
        WinToThePanel(screen, visible);
        // With ads off the banner is still created and loaded, but the win leaves it hidden.
        EXPECT_EQ(Ads(screen).banners()[0].visible, adsActive);
        // Hidden until the solved row has blinked and the win banner came.
        EXPECT_FALSE(visible.front());
        play.win().NexlevelUp();
        screen.Frames(1);
        EXPECT_FALSE(Ads(screen).banners()[0].visible);
    }
}

TEST(PuzzleAds, AVideoClosedAfterThePlayerLeftThePuzzlePaysNothing) {
    PuzzleScreen screen;
    screen.Open(0, 1);
    screen.Frames(kLoadFrames);
    const int stars = screen.data().progress.GlobalStars;
    const std::u16string row = screen.Row();
    ASSERT_TRUE(screen.data().ads.IsAvailable());
    screen.data().ads.PlayVideoReward(false);
    ASSERT_TRUE(Ads(screen).EarnReward().ok());
    // This frame delivers the earned reward while the puzzle is still open, so only the payment at
    // the close is left without a screen to go to.
    screen.Frames(1);
    screen.Close();
    ASSERT_TRUE(Ads(screen).CloseAdOnShow().ok());
    screen.Frames(1);
    // The flag is cleared though nothing was paid; left set, it would let the next video pay even
    // if closed early.
    EXPECT_FALSE(screen.data().ads.Rewarded);
    EXPECT_EQ(screen.data().progress.GlobalStars, stars);
    EXPECT_EQ(screen.Row(), row) << "the board keeps its letters";
}

}  // namespace
}  // namespace quorp
