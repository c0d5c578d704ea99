#pragma once
// The owner of the current interstitial and the current rewarded video, one for the whole run (the
// model's, game().ads): it requests them ahead of need, shows them when asked, and tells the puzzle
// screen of a rewarded video watched to its end, which it pays as a free hint or a free zoom-out.
// Nothing is requested before the player's choice of personalised ads is known (ConsentKnown).
#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/state_value.h"
#include "services/ads.h"

namespace quorp {

class Game;

class AdManager {
  public:
    // `data` is the model that holds the manager: its consent, debug switch and ad units are read
    // at each request.
    AdManager(AdClient& client, const Game& data);
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    std::unique_ptr<RewardedVideo> rewardedAd;  // every new request replaces it
    const Game& Data;
    std::unique_ptr<Interstitial> interstitial;  // every new request replaces it
    // The reward of the video on show has been earned; false again when the video closes.
    bool Rewarded = false;
    // The video on show pays a free zoom-out (true) or a free letter (false).
    bool ZooM = false;
    // Told as a video whose reward was earned closes, with what it pays (ZooM); the puzzle screen
    // listens while it is open, and a video that closes with no puzzle screen pays nothing.
    std::function<void(bool zoom)> OnVideoRewarded;

    // Initialises the ad network client, once at start-up. Nothing waits for it: the first
    // requests go out regardless.
    void InitializeClient();
    // The player's choice of personalised ads is known (the save is loaded and the consent dialog
    // was answered once) or has just changed. The first call asks for a rewarded video, then an
    // interstitial; later calls drop each ad asked for with the other kind of request and ask for
    // it again, so that no ad shown to a player who refused was loaded as a personalised one.
    void ConsentKnown();

    void RequestInterstitial();
    void RequestRewardBasededVideo();
    void RequestRewardBasededVideoGDPR();
    void RequestRewardBasededVideoNOGDPR();
    // Shows the interstitial if it is loaded; otherwise asks for a new one and shows nothing.
    // Before the choice is known there is none to show and none is asked for.
    void PlayInterstitialVideo();
    // Whether a rewarded video is ready; when none is, a new one is asked for, and a later call
    // finds it loaded. Never waits for a load; false, asking for nothing, before the choice is known.
    bool IsAvailable();
    void PlayVideoReward(bool zoom);

    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    void HandleOnAdClosed();

    // What the headless dump shows of it.
    StateFields State() const;

  private:
    void LoadRewardedVideo(bool personalised);
    bool interstitialLoaded() const;
    bool rewardedLoaded() const;

    // The ad objects are the manager's own and the client forgets an ad's events once its object
    // goes, so no event reaches a manager that has gone.
    AdClient& client_;
    // The consent each current ad was requested with.
    bool interstitialPersonalised_ = true;
    bool rewardedPersonalised_ = true;
    // A video replaced while on show (the bonus menu opened over it) is kept with its handlers
    // until it closes, so its reward is paid or dropped as for any other.
    bool videoOnShow_ = false;
    std::unique_ptr<RewardedVideo> replacedVideoOnShow_;
};

}  // namespace quorp
