#include "game/ads/ad_manager.h"

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "game/ads/ad_requests.h"
#include "game/model/game.h"

namespace quorp {

AdManager::AdManager(AdClient& client, const Game& data) : Data(data), client_(client) {}

void AdManager::InitializeClient() {
    // The completion status means nothing to the game.
    client_.Initialize([] {});
}

void AdManager::ConsentKnown() {
    if (!rewardedAd || rewardedPersonalised_ != Data.progress.GPDRStatue) RequestRewardBasededVideo();
    if (!interstitial || interstitialPersonalised_ != Data.progress.GPDRStatue) RequestInterstitial();
}

void AdManager::RequestInterstitial() {
    interstitial = client_.CreateInterstitial(InterstitialUnitOf(Data));
    interstitialPersonalised_ = Data.progress.GPDRStatue;
    interstitial->Load(BuildAdRequest(Data.progress.GPDRStatue));
    interstitial->OnAdClosed = [this] { HandleOnAdClosed(); };
}

void AdManager::RequestRewardBasededVideo() {
    if (Data.progress.GPDRStatue)
        RequestRewardBasededVideoGDPR();
    else
        RequestRewardBasededVideoNOGDPR();
}

void AdManager::RequestRewardBasededVideoGDPR() {
    LoadRewardedVideo(true);
}

void AdManager::RequestRewardBasededVideoNOGDPR() {
    LoadRewardedVideo(false);
}

void AdManager::LoadRewardedVideo(bool personalised) {
    if (videoOnShow_ && !replacedVideoOnShow_) replacedVideoOnShow_ = std::move(rewardedAd);
    rewardedAd = client_.CreateRewardedVideo(RewardedUnitOf(Data));
    rewardedAd->OnUserEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardedAd->OnAdClosed = [this] { HandleRewardedAdClosed(); };
    rewardedPersonalised_ = personalised;
    rewardedAd->Load(BuildAdRequest(personalised));
}

void AdManager::PlayInterstitialVideo() {
    if (!interstitial) return;
    if (interstitial->IsLoaded())
        interstitial->Show();
    else
        RequestInterstitial();
}

bool AdManager::IsAvailable() {
    if (!rewardedAd) return false;
    if (!rewardedAd->IsLoaded()) RequestRewardBasededVideo();
    return rewardedAd->IsLoaded();
}

// The bonus menu offers the video only when IsAvailable said it was ready as the menu opened.
void AdManager::PlayVideoReward(bool zoom) {
    ZooM = zoom;
    videoOnShow_ = true;
    rewardedAd->Show();
}

// The reward's kind and amount are the network's; the game pays its own.
void AdManager::HandleUserEarnedReward() {
    Rewarded = true;
}

// The next IsAvailable finds the shown video no longer loaded and asks for the next one.
void AdManager::HandleRewardedAdClosed() {
    if (Rewarded && OnVideoRewarded) OnVideoRewarded(ZooM);
    ZooM = false;
    Rewarded = false;
    videoOnShow_ = false;
    replacedVideoOnShow_.reset();
}

// A new interstitial loads while the player plays the next levels.
void AdManager::HandleOnAdClosed() {
    interstitial.reset();
    RequestInterstitial();
}

StateFields AdManager::State() const {
    return {{"Rewarded", Rewarded},
            {"ZooM", ZooM},
            {"InterstitialLoaded", interstitialLoaded()},
            {"RewardedLoaded", rewardedLoaded()}};
}

bool AdManager::interstitialLoaded() const {
    return interstitial && interstitial->IsLoaded();
}

bool AdManager::rewardedLoaded() const {
    return rewardedAd && rewardedAd->IsLoaded();
}

}  // namespace quorp
