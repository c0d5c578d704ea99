#pragma once
// The single, long-lived owner of the current interstitial and the current rewarded video: it
// requests them ahead of need, shows them when asked, and turns a rewarded video watched to its end
// into the free hint or free zoom-out of the puzzle screen. Nothing is requested before the player's
// choice of personalised ads is known (ConsentKnown). A second AdManager removes its whole screen at
// once.
#include <memory>

#include "engine/component.h"
#include "services/ads.h"

namespace quorp {

class Game;

class AdManager : public Component {
  public:
    static void Describe(Describer<AdManager>& d);
    static AdManager* Instance;

    std::unique_ptr<RewardedVideo> rewardedAd;  // every new request replaces it
    Game* Data = nullptr;
    std::unique_ptr<Interstitial> interstitial;  // every new request replaces it
    // The reward of the video on show has been earned; false again when the video closes.
    bool Rewarded = false;
    // The video on show pays a free zoom-out (true) or a free letter (false).
    bool ZooM = false;

    void Awake() override;

    // The player's choice of personalised ads is known (the save is loaded and the consent dialog
    // was answered once) or has just changed. The first call asks for a rewarded video, then an
    // interstitial; later calls drop each ad asked for with the other kind of request and ask for
    // it again, so that no ad shown to a player who refused was loaded as a personalised one.
    void ConsentKnown();
    void OnDestroy() override;
    ~AdManager() override;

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

  private:
    void LoadRewardedVideo(bool personalised);
    // The consent each current ad was requested with.
    bool interstitialPersonalised_ = true;
    bool rewardedPersonalised_ = true;
    // A video replaced while on show (the bonus menu opened over it) is kept with its handlers
    // until it closes, so its reward is paid or dropped as for any other.
    bool videoOnShow_ = false;
    std::unique_ptr<RewardedVideo> replacedVideoOnShow_;
    bool interstitialLoaded() const;
    bool rewardedLoaded() const;
};

}  // namespace quorp
