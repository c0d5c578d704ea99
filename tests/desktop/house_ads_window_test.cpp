// The house-ad network's overlays in a real window over the game, on a virtual X display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/element.h"
#include "engine/engine.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/puzzle_hints.h"
#include "platform/desktop/house_ad_overlay.h"
#include "platform/launch/game_app.h"
#include "services/services.h"
#include "tests/desktop/virtual_display.h"

namespace quorp {
namespace {

using namespace desktop_test;

class HouseAdWindow : public VirtualDisplay {
  protected:
    void SetUp() override {
        VirtualDisplay::SetUp();
        options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    }
};

HouseAdOverlay* OverlayOnShow(Engine& engine) {
    Element* overlay = engine.FindWithTag("HouseAd");
    return overlay && !overlay->destroyPending() ? overlay->GetComponent<HouseAdOverlay>() : nullptr;
}

// Runs the game into the easy mode and, once the puzzle shows, loads and shows an ad of the
// desktop's own network made by `make`; `watch` then sees every frame while the ad is on show, and
// the run ends a second after it closes. Returns the ad's events in order.
template <class Ad>
std::vector<std::string> RunWithAnAd(const LaunchOptions& options,
                                     const std::function<std::unique_ptr<Ad>(AdClient&)>& make,
                                     const std::function<void(DesktopFrame&, HouseAdOverlay&)>& watch) {
    std::unique_ptr<Ad> ad;
    std::vector<std::string> events;
    std::int64_t closedAt = -1;
    bool shown = false;
    DesktopRunExtras extras;
    auto step = [&](DesktopFrame& frame) {
        Engine& engine = frame.engine();
        if (frame.number() == 3) return OpenTheEasyMode(engine);
        if (frame.number() < 30) return true;
        if (!ad) {
            ad = make(engine.services().ads);
            if constexpr (std::is_same_v<Ad, RewardedVideo>) {
                ad->OnUserEarnedReward = [&] { events.push_back("earned"); };
            }
            ad->OnAdClosed = [&events, &closedAt, running = &engine] {
                events.push_back("closed");
                closedAt = running->frameCount();
            };
            ad->Load({});
            return true;
        }
        if (!shown) {
            if (ad->IsLoaded()) {
                ad->Show();
                shown = true;
            }
            return frame.number() < 600;
        }
        if (HouseAdOverlay* overlay = OverlayOnShow(engine)) watch(frame, *overlay);
        return (closedAt < 0 || frame.number() < closedAt + 60) && frame.number() < 1800;
    };
    extras.afterFrame = [&](DesktopFrame& frame) {
        const bool goOn = step(frame);
        if (!goOn) ad.reset();  // the ad goes with the network, before the run ends
        return goOn;
    };
    EXPECT_EQ(RunDesktop(options, GameApp(), extras), 0);
    EXPECT_TRUE(shown) << "the ad never loaded";
    return events;
}

TEST_F(HouseAdWindow, TheInterstitialCoversTheGameAndShowsItsCloseButtonAfterTwoSeconds) {
    const std::string shot = std::string(QUORP_BINARY_DIR) + "/desktop_ad_interstitial.png";
    std::optional<Rgba> closeBefore, closeAfter, frameBorder, playButton;
    bool clicked = false;
    std::vector<std::string> events = RunWithAnAd<Interstitial>(
        options_, [](AdClient& ads) { return ads.CreateInterstitial("house-interstitial"); },
        [&](DesktopFrame& frame, HouseAdOverlay& overlay) {
            const Vec2 closeAt = overlay.CloseButton->worldRect().center() + Vec2{0, 42};
            if (!overlay.closeShows()) {
                if (Result<Rgba> pixel = frame.PixelAt(closeAt)) closeBefore = *pixel;
                return;
            }
            if (clicked) return;
            const Vec2 poster = overlay.Poster->worldRect().center();
            if (Result<Rgba> pixel = frame.PixelAt(closeAt)) closeAfter = *pixel;
            // The game's own poster: a framed picture at the top, the play button at the foot.
            if (Result<Rgba> pixel = frame.PixelAt(poster + Vec2{-150, 415})) frameBorder = *pixel;
            if (Result<Rgba> pixel = frame.PixelAt(poster + Vec2{-150, -570})) playButton = *pixel;
            EXPECT_TRUE(frame.SaveScreenshot(shot).ok());
            frame.Click(overlay.CloseButton->worldRect().center());
            clicked = true;
        });
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    ASSERT_TRUE(closeBefore && closeAfter && frameBorder && playButton);
    EXPECT_TRUE(IsDeepBlue(*closeBefore)) << "no close button in the first two seconds";
    EXPECT_TRUE(IsPanelWhite(*closeAfter)) << "the white close button";
    EXPECT_TRUE(IsPanelWhite(*frameBorder)) << "the white frame of the poster's picture";
    EXPECT_TRUE(IsAccentOrange(*playButton)) << "the poster's play button";
}

TEST_F(HouseAdWindow, TheRewardedVideoCountsDownAndPaysAtItsEnd) {
    const std::string shot = std::string(QUORP_BINARY_DIR) + "/desktop_ad_rewarded.png";
    std::optional<Rgba> barStart, barEnd, close;
    std::vector<std::string> events = RunWithAnAd<RewardedVideo>(
        options_, [](AdClient& ads) { return ads.CreateRewardedVideo("house-rewarded"); },
        [&](DesktopFrame& frame, HouseAdOverlay& overlay) {
            // Once a quarter of the countdown has run.
            const Rect track = overlay.element().FindDescendant("Track")->worldRect();
            if (barStart || overlay.element().FindDescendant("Bar")->size.x > 0.75f * track.width()) return;
            if (Result<Rgba> pixel = frame.PixelAt({track.min.x + 20, track.center().y})) barStart = *pixel;
            if (Result<Rgba> pixel = frame.PixelAt({track.max.x - 20, track.center().y})) barEnd = *pixel;
            if (Result<Rgba> pixel = frame.PixelAt(overlay.CloseButton->worldRect().center() + Vec2{0, 42}))
                close = *pixel;
            EXPECT_TRUE(frame.SaveScreenshot(shot).ok());
        });
    EXPECT_EQ(events, (std::vector<std::string>{"earned", "closed"}));
    ASSERT_TRUE(barStart && barEnd && close);
    EXPECT_TRUE(IsAccentOrange(*barStart)) << "what is left of the countdown";
    EXPECT_FALSE(IsAccentOrange(*barEnd)) << "the part of the countdown that has run";
    EXPECT_TRUE(IsPanelWhite(*close)) << "a video can be left at any time";
}

struct VideoOutcome {
    bool offered = false;      // the bonus menu's video offer for a letter could be taken
    bool shown = false;        // the video came up
    bool letterGiven = false;  // a letter of the answer was placed for free
    int starsSpent = 0;
};

// Plays the third level of the easy mode (no given letters, no tutorial), opens the bonus menu and
// takes its video offer for a letter; the video is watched to its end, or closed a second in.
VideoOutcome WatchTheVideoForALetter(const LaunchOptions& options, bool toTheEnd) {
    VideoOutcome outcome;
    double settleFrom = -1;
    std::int64_t menuAt = -1, clickedAt = -1, shownAt = -1, endedAt = -1;
    double shownAtTime = 0;  // the video runs on real time, however slow the frames come
    bool closeClicked = false;
    int starsBefore = 0;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& frame) {
        Engine& engine = frame.engine();
        const std::int64_t now = frame.number();
        if (now == 3) {
            frame.engine().game().progress.TotalLevelDone[0] = 2;
            return OpenTheEasyMode(engine);
        }
        Element* screen = engine.FindWithTag("GamePlay");
        GamePlay* play = screen ? screen->GetComponent<GamePlay>() : nullptr;
        if (!play || !play->started() || !play->LvlImg->image->sprite) return now < 900;
        if (settleFrom < 0) settleFrom = engine.time();
        if (engine.time() < settleFrom + 2) return now < 900;
        if (menuAt < 0) {
            starsBefore = frame.engine().game().progress.GlobalStars;
            play->hints().launchIndice();
            menuAt = now;
            return true;
        }
        if (clickedAt < 0) {
            if (now < menuAt + 40) return true;
            const Element* offer = engine.root().FindDescendant("RewardBtn");
            outcome.offered = offer && offer->button->interactable;
            if (!outcome.offered) return false;
            frame.Click(offer->worldRect().center());
            clickedAt = now;
            return true;
        }
        HouseAdOverlay* video = OverlayOnShow(engine);
        if (shownAt < 0) {
            if (video) {
                outcome.shown = true;
                shownAt = now;
                shownAtTime = engine.realTime();
            }
            return now < clickedAt + 60;
        }
        if (video) {
            if (!toTheEnd && !closeClicked && engine.realTime() >= shownAtTime + 1) {
                frame.Click(video->CloseButton->worldRect().center());
                closeClicked = true;
            }
            return now < shownAt + 900;
        }
        if (endedAt < 0) endedAt = now;
        // The letter's flight to its slot ends well within two seconds.
        if (now < endedAt + 120) return true;
        const std::u16string& row = frame.engine().game().progress.RepTab[0];
        outcome.letterGiven = row.find(u'$') != std::u16string::npos;
        outcome.starsSpent = starsBefore - frame.engine().game().progress.GlobalStars;
        return false;
    };
    EXPECT_EQ(RunDesktop(options, GameApp(), extras), 0);
    return outcome;
}

TEST_F(HouseAdWindow, AVideoWatchedToItsEndPaysTheLetterAndOneLeftEarlyDoesNot) {
    for (bool toTheEnd : {true, false}) {
        fs::remove_all(data_);
        AnswerTheConsentBeforehand();  // else no ad is asked for
        const VideoOutcome outcome = WatchTheVideoForALetter(options_, toTheEnd);
        ASSERT_TRUE(outcome.offered) << "the video loaded at start-up is offered";
        ASSERT_TRUE(outcome.shown);
        EXPECT_EQ(outcome.letterGiven, toTheEnd) << (toTheEnd ? "watched" : "left early");
        EXPECT_EQ(outcome.starsSpent, 0);
    }
}

}  // namespace
}  // namespace quorp
