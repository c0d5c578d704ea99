// The AdManager on the scripted ad client, under a stand-in puzzle screen: its first requests, the
// rewarded video's availability and reward, and its life of one run.
#include <gtest/gtest.h>

#include "game/ads/ad_manager.h"
#include "tests/puzzle/puzzle_session.h"

namespace quorp {
namespace {

using testing::HintGiverStandIn;
using testing::PuzzleSession;

// The scripted client's default load time of 1 s, seen at the start of the frame after.
constexpr int kLoadFrames = 61;

class AdManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session.Start();
        session.Open("HintsPuzzle");
        session.Frames(kLoadFrames);
        puzzle = session.engine().FindWithTag("GamePlay")->GetComponent<HintGiverStandIn>();
    }
    AdManager& manager() const { return session.data().ads; }
    ScriptedAdClient& ads() const { return session.session().ads(); }
    // Shows the loaded video, earns its reward or not, and closes it; the events arrive a frame on.
    void WatchVideo(bool zoom, bool toTheEnd) {
        ASSERT_TRUE(manager().IsAvailable());
        manager().PlayVideoReward(zoom);
        EXPECT_EQ(manager().ZooM, zoom);
        if (toTheEnd) {
            ASSERT_TRUE(ads().EarnReward().ok());
            session.Frames(1);
            EXPECT_TRUE(manager().Rewarded);
        }
        ASSERT_TRUE(ads().CloseAdOnShow().ok());
        session.Frames(1);
    }

    PuzzleSession session;
    // Points to a component of the open screen, which the engine can destroy. It is not for use
    // after that.
    HintGiverStandIn* puzzle = nullptr;
};

// The order of the two requests matters as well as their number, since other tests count on from
// these two.
TEST_F(AdManagerTest, FirstActivationRequestsARewardedVideoThenAnInterstitial) {
    ASSERT_EQ(ads().requests().size(), 2u);
    EXPECT_EQ(ads().requests()[0].format, AdFormat::Rewarded);
    EXPECT_EQ(ads().requests()[0].unit, session.data().settings.RewardedUnit);
    EXPECT_EQ(ads().requests()[1].format, AdFormat::Interstitial);
    EXPECT_EQ(ads().requests()[1].unit, session.data().settings.InterstitialUnit);
}

TEST_F(AdManagerTest, AVideoWatchedToItsEndPaysItsHintForFree) {
    struct Case {
        bool zoom;
        std::vector<bool> letters, zoomOuts;
    };
    // A plain video must add one true to letters and nothing to zoomOuts, and a zoom video the
    // reverse.
    for (const Case& c : {Case{false, {true}, {}}, Case{true, {}, {true}}}) {
        puzzle->letters.clear();
        puzzle->zoomOuts.clear();
        WatchVideo(c.zoom, true);
        EXPECT_EQ(puzzle->letters, c.letters) << "zoom " << c.zoom;
        EXPECT_EQ(puzzle->zoomOuts, c.zoomOuts) << "zoom " << c.zoom;
        EXPECT_FALSE(manager().Rewarded);
        EXPECT_FALSE(manager().ZooM);
        manager().IsAvailable();  // asks for the next video
        // The second round needs a loaded video again.
        session.Frames(kLoadFrames);
    }
}

TEST_F(AdManagerTest, AVideoClosedBeforeItsRewardPaysNothing) {
    // The lists are not cleared between rounds, so a payment in either round would show.
    for (bool zoom : {false, true}) {
        WatchVideo(zoom, false);
        EXPECT_TRUE(puzzle->letters.empty());
        EXPECT_TRUE(puzzle->zoomOuts.empty());
        EXPECT_FALSE(manager().Rewarded);
        EXPECT_FALSE(manager().ZooM);
        manager().IsAvailable();
        session.Frames(kLoadFrames);
    }
}

TEST_F(AdManagerTest, AfterAShowTheVideoIsUnavailableUntilTheNextOneHasLoaded) {
    WatchVideo(false, true);
    const std::size_t requests = ads().requests().size();
    // This call is the one that sends the request. Once the video has loaded, the later call finds
    // it ready and sends none, so the count stays at one more than before.
    EXPECT_FALSE(manager().IsAvailable());
    ASSERT_EQ(ads().requests().size(), requests + 1);
    EXPECT_EQ(ads().requests().back().format, AdFormat::Rewarded);
    session.Frames(kLoadFrames);
    EXPECT_TRUE(manager().IsAvailable());
    EXPECT_EQ(ads().requests().size(), requests + 1);
}

TEST_F(AdManagerTest, AVideoStillOnShowWhenTheNextIsAskedForPaysOnceAndOnlyItsOwnReward) {
    manager().PlayVideoReward(false);
    // The bonus menu opened over the video, twice.
    EXPECT_FALSE(manager().IsAvailable());
    EXPECT_FALSE(manager().IsAvailable());
    // Reward and close happen within one frame here, so both events arrive together and must still
    // be handled as reward, then close.
    ASSERT_TRUE(ads().EarnReward().ok());
    ASSERT_TRUE(ads().CloseAdOnShow().ok());
    session.Frames(1);
    EXPECT_EQ(puzzle->letters, std::vector<bool>{true});
    EXPECT_FALSE(manager().Rewarded);
    session.Frames(kLoadFrames);
    WatchVideo(false, false);
    // The list still holds the single entry of the first video. A reward flag left standing would
    // have added a second.
    EXPECT_EQ(puzzle->letters, std::vector<bool>{true}) << "the next video closed early pays nothing";
}

TEST_F(AdManagerTest, AClosedInterstitialIsReplacedByANewRequest) {
    manager().PlayInterstitialVideo();
    ASSERT_EQ(ads().shows().size(), 1u);
    EXPECT_EQ(ads().shows()[0].format, AdFormat::Interstitial);
    ASSERT_TRUE(ads().CloseAdOnShow().ok());
    session.Frames(1);
    // SetUp accounts for two requests, so the third is the replacement sent on the close.
    ASSERT_EQ(ads().requests().size(), 3u);
    EXPECT_EQ(ads().requests()[2].format, AdFormat::Interstitial);
    EXPECT_FALSE(manager().interstitial->IsLoaded());
    session.Frames(kLoadFrames);
    EXPECT_TRUE(manager().interstitial->IsLoaded());
}

TEST_F(AdManagerTest, AnInterstitialNotLoadedWhenDueShowsNothingAndIsAskedForAgain) {
    // Has to come before the request, as it applies to loads that start later. The new request
    // replaces the interstitial SetUp had loaded, so none is ready afterwards.
    ads().FailNextLoads(1);
    manager().RequestInterstitial();
    session.Frames(kLoadFrames);
    const std::size_t requests = ads().requests().size();
    manager().PlayInterstitialVideo();
    EXPECT_TRUE(ads().shows().empty());
    ASSERT_EQ(ads().requests().size(), requests + 1);
    EXPECT_EQ(ads().requests().back().format, AdFormat::Interstitial);
    session.Frames(kLoadFrames);
    // The request made by the failed attempt has loaded by now, so this attempt shows an ad.
    manager().PlayInterstitialVideo();
    EXPECT_EQ(ads().shows().size(), 1u);
}

TEST_F(AdManagerTest, AVideoClosedAfterThePuzzleScreenWentPaysNothing) {
    manager().PlayVideoReward(false);
    ASSERT_TRUE(ads().EarnReward().ok());
    // The video is earned but still open when its puzzle disappears. The close must then drop the
    // reward, and both flags must be cleared without a hint giver to pay.
    session.engine().Destroy(session.engine().FindWithTag("GamePlay")->screen());
    session.Frames(1);
    ASSERT_TRUE(ads().CloseAdOnShow().ok());
    session.Frames(1);
    EXPECT_FALSE(manager().Rewarded);
    EXPECT_FALSE(manager().ZooM);
}

// The manager is the run's: screens that come and go leave its ads and flags alone, and a video
// watched to its end pays the puzzle screen open when it closes.
TEST_F(AdManagerTest, TheAdsAndFlagsOutliveTheScreensAndTheRewardGoesToThePuzzleScreenOpenAtTheClose) {
    const RewardedVideo* video = manager().rewardedAd.get();
    const Interstitial* interstitial = manager().interstitial.get();
    const std::size_t requests = ads().requests().size();
    manager().PlayVideoReward(true);
    ASSERT_TRUE(ads().EarnReward().ok());
    session.engine().ChangeScreen("HintsPuzzle");
    session.Frames(2);
    EXPECT_EQ(manager().rewardedAd.get(), video);
    EXPECT_EQ(manager().interstitial.get(), interstitial);
    EXPECT_TRUE(manager().Rewarded);
    EXPECT_TRUE(manager().ZooM);
    EXPECT_EQ(ads().requests().size(), requests) << "the screens ask for nothing";
    ASSERT_TRUE(ads().CloseAdOnShow().ok());
    session.Frames(1);
    const auto* reopened = session.engine().FindWithTag("GamePlay")->GetComponent<HintGiverStandIn>();
    EXPECT_EQ(reopened->zoomOuts, std::vector<bool>{true});
}

// A new start makes a new model with a manager of its own: it asks for its own ads and carries over
// nothing of the last run's.
TEST(AdManagerOfARun, ANewStartHasItsOwnAdsAndFlags) {
    PuzzleSession session;
    session.Start();
    session.Frames(kLoadFrames);
    session.data().ads.ZooM = true;
    ASSERT_TRUE(session.session().Quit().ok());
    session.Start();
    const ScriptedAdClient& ads = session.session().ads();
    ASSERT_EQ(ads.requests().size(), 4u);
    EXPECT_EQ(ads.requests()[2].format, AdFormat::Rewarded);
    EXPECT_EQ(ads.requests()[3].format, AdFormat::Interstitial);
    EXPECT_FALSE(session.data().ads.ZooM);
    EXPECT_FALSE(session.data().ads.IsAvailable()) << "the new video is still loading";
}

// A change of consent drops each ad asked for with the other kind of request, loaded or still
// loading, and asks for it again; the same consent again keeps what is there.
TEST_F(AdManagerTest, AChangeOfConsentAsksAgainForEachAdAskedForWithTheOtherKindOfRequest) {
    struct Case {
        bool loaded;  // the ads had finished loading when the consent changed
        bool personalised;
    };
    for (const Case& c :
         {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}, Case{true, true}}) {
        if (!c.loaded) {
            manager().RequestRewardBasededVideo();
            manager().RequestInterstitial();
        }
        const std::size_t before = ads().requests().size();
        session.data().progress.GPDRStatue = c.personalised;
        manager().ConsentKnown();
        const std::vector<RecordedAdRequest>& requests = ads().requests();
        const bool changed = c.personalised != requests[before - 1].extras.empty();
        ASSERT_EQ(requests.size(), before + (changed ? 2u : 0u)) << c.loaded << c.personalised;
        if (!changed) continue;
        EXPECT_EQ(requests[before].format, AdFormat::Rewarded);
        EXPECT_EQ(requests[before + 1].format, AdFormat::Interstitial);
        for (std::size_t i = before; i < requests.size(); ++i)
            EXPECT_EQ(requests[i].extras.empty(), c.personalised) << c.loaded << c.personalised;
        EXPECT_FALSE(manager().IsAvailable()) << "the dropped video is not offered";
        manager().PlayInterstitialVideo();
        EXPECT_TRUE(ads().shows().empty()) << "nor the dropped interstitial shown";
        session.Frames(kLoadFrames);
        EXPECT_TRUE(manager().rewardedAd->IsLoaded() && manager().interstitial->IsLoaded());
    }
}

// Before the start-up knows the player's choice, nothing is asked for, offered or shown.
TEST(AdManagerBeforeTheChoice, AsksForNothingUntilTheChoiceIsKnown) {
    PuzzleSession session;
    session.session().Boot();
    session.Frames(kLoadFrames);
    AdManager& manager = session.data().ads;
    EXPECT_FALSE(manager.IsAvailable());
    manager.PlayInterstitialVideo();
    const ScriptedAdClient& ads = session.session().ads();
    EXPECT_TRUE(ads.requests().empty());
    EXPECT_TRUE(ads.shows().empty());
    manager.ConsentKnown();
    ASSERT_EQ(ads.requests().size(), 2u);
    EXPECT_EQ(ads.requests()[0].format, AdFormat::Rewarded);
    EXPECT_EQ(ads.requests()[1].format, AdFormat::Interstitial);
}

}  // namespace
}  // namespace quorp
