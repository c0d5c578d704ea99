// The desktop's house-ad network on an engine of fake services, run on the fixed 1/60 s clock; its
// loads finish at once on the real worker thread.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/desktop/house_ad_client.h"
#include "platform/desktop/house_ad_overlay.h"
#include "tests/engine/fake_services.h"

namespace quorp {
namespace {

using engine_test::kFrame;

// Hands the worker's posts to the engine and remembers which threads made them.
class WorkerMailbox {
  public:
    explicit WorkerMailbox(Engine& engine) : engine_(engine) {}
    void Post(std::function<void()> event) {
        std::lock_guard lock(mutex_);
        // The lock covers both the record and the hand-over, so once WaitFor sees a post, its
        // event is already with the engine and the next frame can take it.
        posters_.push_back(std::this_thread::get_id());
        engine_.Post(std::move(event));
        arrived_.notify_all();
    }
    // Waits until `count` posts have arrived in all; returns the threads that made them.
    std::vector<std::thread::id> WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [&] { return posters_.size() >= count; });
        // Posts are never removed from the list, so `count` is a running total for the whole test
        // and not the number since the last call.
        return posters_;
    }

  private:
    Engine& engine_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::thread::id> posters_;
};

class HouseAds : public ::testing::Test {
  protected:
    engine_test::FakeServices services;
    engine_test::EmptyFolder folder;
    ComponentRegistry registry;
    TemplateLibrary templates{folder.path(), registry};
    Engine engine{services.bundle, templates};
    HouseAdLayouts layouts{std::string(QUORP_SOURCE_DIR) + "/assets/houseads"};
    WorkerMailbox mailbox{engine};
    std::vector<std::string> log;
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the mailbox and the log that its callbacks write
    // to still exist.
    std::unique_ptr<HouseAdClient> client;

    void SetUp() override {
        ASSERT_TRUE(layouts.Load().ok());
        Start(0);
    }
    // Replaces the client only. The mailbox's count, the log and the events go on from the client
    // before, so later checks must allow for what it left there.
    void Start(double failRate, double loadSeconds = 0) {
        client = std::make_unique<HouseAdClient>(
            layouts, HouseAdOptions{failRate, loadSeconds, loadSeconds, 7},
            [this](std::function<void()> event) { mailbox.Post(std::move(event)); },
            [this](const std::string& line) { log.push_back(line); });
        client->Attach(&engine);
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
    }
    // Waits for the worker to hand back `loads` loads in all, then runs the frame that takes them.
    void FinishLoads(std::size_t loads) {
        mailbox.WaitFor(loads);
        RunFrames(1);
    }
    // `loadsSoFar` includes the load made here: a test that has already loaded one ad passes 2.
    // With too low a number the wait could end before this video's load is back.
    std::unique_ptr<RewardedVideo> LoadedVideo(std::size_t loadsSoFar = 1) {
        std::unique_ptr<RewardedVideo> video = client->CreateRewardedVideo("video-unit");
        video->OnUserEarnedReward = [this] { events.push_back("earned"); };
        video->OnAdClosed = [this] { events.push_back("closed"); };
        video->Load({});
        FinishLoads(loadsSoFar);
        return video;
    }
    Element* Overlay() const { return engine.FindWithTag("HouseAd"); }
    // Dereferences the overlay without a check, so call it only while an ad is on show.
    HouseAdOverlay& OverlayAd() const { return *Overlay()->GetComponent<HouseAdOverlay>(); }
    void Escape() {
        engine.PostKey({KeyPress::Kind::Escape});
        // The key takes effect in this frame, which also moves the ad's clock on. Tests that count
        // frames must add one for each Escape.
        RunFrames(1);
    }
};

TEST_F(HouseAds, ALoadFinishesOnTheWorkerAndIsHandedBackOnTheMainThread) {
    std::unique_ptr<RewardedVideo> video = client->CreateRewardedVideo("video-unit");
    video->Load(AdRequest{}.AddExtra("npa", "1"));
    const std::vector<std::thread::id> posters = mailbox.WaitFor(1);
    EXPECT_NE(posters[0], std::this_thread::get_id());
    EXPECT_FALSE(video->IsLoaded()) << "the load changes nothing until the main thread takes it";
    RunFrames(1);
    EXPECT_TRUE(video->IsLoaded());
    EXPECT_EQ(log, (std::vector<std::string>{"ads: load rewarded unit=video-unit extras={npa=1}",
                                             "ads: rewarded unit=video-unit loaded"}));
}

TEST_F(HouseAds, TheFailRateDecidesTheShareOfLoadsThatFail) {
    // At 0 and 1 the outcome does not hang on chance, so every single ad can be checked.
    for (double rate : {0.0, 1.0}) {
        Start(rate);
        std::vector<std::unique_ptr<Interstitial>> ads;
        for (int i = 0; i < 20; ++i) {
            ads.push_back(client->CreateInterstitial("unit"));
            ads.back()->Load({});
        }
        // The mailbox counts over both rounds: 20 posts after the first, 40 after the second.
        FinishLoads(rate == 0 ? 20 : 40);
        for (const auto& ad : ads) EXPECT_EQ(ad->IsLoaded(), rate == 0) << rate;
    }
    // Both rounds write to the same log, so exactly 20 lines means that the round at rate 0 added
    // none.
    EXPECT_EQ(std::count(log.begin(), log.end(), "ads: interstitial unit=unit failed to load"), 20);
}

TEST_F(HouseAds, TheInterstitialsCloseButtonShowsAfterTwoSecondsAndEscapeClosesItThen) {
    std::unique_ptr<Interstitial> ad = client->CreateInterstitial("unit");
    ad->OnAdClosed = [this] { events.push_back("closed"); };
    ad->Load({});
    FinishLoads(1);
    ad->Show();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->templateName, "HouseInterstitial");
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
    // Two seconds are 120 frames: 118 here, one inside Escape, and the one after it brings the
    // button.
    RunFrames(118);
    EXPECT_FALSE(OverlayAd().closeShows());
    Escape();  // 119 frames: the button is not there yet, Escape does nothing
    EXPECT_NE(Overlay(), nullptr);
    RunFrames(1);
    EXPECT_TRUE(OverlayAd().closeShows());
    EXPECT_TRUE(events.empty());
    Escape();
    EXPECT_EQ(Overlay(), nullptr);
    RunFrames(1);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    // Ten more frames would bring to light a second closed event for the same ad.
    RunFrames(10);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(HouseAds, ARewardedVideoPaysOnlyWhenItRunsToItsEnd) {
    std::unique_ptr<RewardedVideo> video = LoadedVideo();
    video->Show();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(OverlayAd().closeShows()) << "a video can be left at once";
    Element* bar = Overlay()->FindDescendant("Bar");
    // Read before any frame has run since Show, so it is the width the bar starts from.
    const float fullWidth = bar->size.x;
    // Half of the 5 s is 150 frames: the bar is at half its width, and the 2.5 s left read as 3.
    RunFrames(150);
    EXPECT_NEAR(bar->size.x, fullWidth / 2, 1);
    EXPECT_EQ(Overlay()->FindDescendant("SecondsLeft")->text->text, "3");
    // 150 and 149 make 299 frames, one short of the 300 that fill 5 s, so nothing may have been
    // told yet.
    RunFrames(149);
    EXPECT_TRUE(events.empty()) << "4.98 s";
    RunFrames(1);
    EXPECT_EQ(Overlay(), nullptr) << "5 s: the video ends";
    RunFrames(1);
    // The order counts as well: the reward is told before the close.
    EXPECT_EQ(events, (std::vector<std::string>{"earned", "closed"}));
    EXPECT_FALSE(video->IsLoaded());
}

TEST_F(HouseAds, ARewardedVideoLeftEarlyOnlyCloses) {
    for (bool byKey : {false, true}) {
        events.clear();
        // The second pass waits for 2 because the mailbox still counts the load of the first.
        std::unique_ptr<RewardedVideo> video = LoadedVideo(byKey ? 2 : 1);
        video->Show();
        // Leaves the video after 4 of its 5 seconds. The 200 frames that follow run past the point
        // where it would have ended, so a reward paid late would show up in the events.
        RunFrames(240);
        if (byKey) {
            Escape();
        } else {
            engine.Tap(Overlay()->FindDescendant("CloseButton")->worldRect().center());
        }
        RunFrames(200);
        EXPECT_EQ(events, std::vector<std::string>{"closed"}) << (byKey ? "Escape" : "the close button");
        EXPECT_EQ(Overlay(), nullptr);
    }
}

TEST_F(HouseAds, AnAdNotLoadedShowsNothingAndOnlyOneShowsAtATime) {
    std::unique_ptr<Interstitial> ad = client->CreateInterstitial("unit");
    ad->Show();
    EXPECT_EQ(Overlay(), nullptr);
    ad->Load({});
    FinishLoads(1);
    std::unique_ptr<RewardedVideo> video = LoadedVideo(2);
    // The interstitial takes the only place, so the video's Show right after it has no effect and
    // does not use the video up.
    ad->Show();
    video->Show();
    RunFrames(1);
    EXPECT_EQ(engine.FindAllWithTag("HouseAd").size(), 1u);
    EXPECT_TRUE(video->IsLoaded()) << "the video was not shown and is still there to show";
}

TEST_F(HouseAds, AnAdReleasedOnShowTakesItsOverlayAndTellsNothing) {
    std::unique_ptr<RewardedVideo> video = LoadedVideo();
    video->Show();
    RunFrames(1);
    // Released one frame into the video. The 400 frames that follow are more than the 300 it would
    // have needed to earn the reward, so neither callback may come even then.
    video.reset();
    RunFrames(400);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(HouseAds, TheOverlaySurvivesAChangeOfScreen) {
    // ChangeScreen below goes to a screen by name, so a bare template of that name is added first.
    ASSERT_TRUE(
        templates.LoadFromText(R"(<template name="Plain"><element name="Plain"/></template>)", "plain").ok());
    std::unique_ptr<RewardedVideo> video = LoadedVideo();
    video->Show();
    engine.ChangeScreen("Plain");
    RunFrames(1);
    EXPECT_NE(Overlay(), nullptr);
}

TEST_F(HouseAds, TheBannerShowsAtTheTopOnlyWhenAskedAndLoaded) {
    std::unique_ptr<BannerView> banner = client->CreateBanner("banner-unit");
    banner->Load({});
    banner->Show();  // before the load finishes: it shows once loaded
    EXPECT_EQ(engine.FindWithTag("HouseBanner"), nullptr);
    FinishLoads(1);
    Element* strip = engine.FindWithTag("HouseBanner");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->activeSelf());
    // The canvas has its origin in the centre with y pointing up, so half its height is the top
    // edge.
    EXPECT_FLOAT_EQ(strip->worldRect().max.y, kCanvasHeight / 2);
    EXPECT_FLOAT_EQ(strip->worldRect().width(), kCanvasWidth);
    banner->Hide();
    // Hide only makes the strip inactive, so the pointer still holds. The strip goes away with the
    // banner itself, checked after one more frame.
    EXPECT_FALSE(strip->activeSelf());
    banner.reset();
    RunFrames(1);
    EXPECT_EQ(engine.FindWithTag("HouseBanner"), nullptr);
}

// The banner promotes the makers' games: its play button opens their page, and the rest of the
// strip takes the tap without opening anything.
TEST_F(HouseAds, TheBannersPlayButtonOpensThePageOfTheGamesItShows) {
    std::unique_ptr<BannerView> banner = client->CreateBanner("banner-unit");
    banner->Load({});
    banner->Show();
    FinishLoads(1);
    Element* strip = engine.FindWithTag("HouseBanner");
    ASSERT_NE(strip, nullptr);
    // The play button painted on the strip: its right end, 840 to 1036 px of the 1080 px picture.
    const Rect shown = strip->worldRect();
    // 938 is the middle of 840 to 1036, counted from the strip's left edge.
    engine.Tap({shown.min.x + 938, shown.center().y});
    EXPECT_EQ(services.app.opened, (std::vector<std::string>{"store/games.html"}));
    engine.Tap({shown.min.x + 300, shown.center().y});  // the logo
    EXPECT_EQ(services.app.opened.size(), 1u);
    // The opened path is relative to the assets folder; looking it up there makes a moved or
    // renamed page fail this test.
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(QUORP_SOURCE_DIR) / "assets" / services.app.opened[0]));
}

TEST_F(HouseAds, AFailedBannerShowsNothing) {
    // With rate 1 the load fails, but a failure is posted back like a success, so FinishLoads
    // still has one post to wait for.
    Start(1);
    std::unique_ptr<BannerView> banner = client->CreateBanner("banner-unit");
    banner->Load({});
    banner->Show();
    FinishLoads(1);
    EXPECT_EQ(engine.FindWithTag("HouseBanner"), nullptr);
}

TEST_F(HouseAds, QuittingWithALoadPendingJoinsTheWorkerAtOnce) {
    // A load of 3600 s cannot finish during the test, so the client's end has to break off the
    // worker's wait.
    Start(0, 3600);
    std::unique_ptr<Interstitial> ad = client->CreateInterstitial("unit");
    ad->Load({});
    ad.reset();
    client.reset();  // would wait an hour if the worker slept through its stop
    // Gives an event that was posted after all the chance to run and write its line, which the
    // count below would find.
    RunFrames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ads: interstitial unit=unit loaded"), 0);
}

// A folder that does not exist is no error: Load succeeds, and present() tells that there are no
// layouts.
TEST(HouseAdLayoutsTest, AnAppWithoutHouseAdLayoutsGetsLoadsThatFail) {
    HouseAdLayouts none("/nonexistent/houseads");
    EXPECT_TRUE(none.Load().ok());
    EXPECT_FALSE(none.present());
}

}  // namespace
}  // namespace quorp
