#include "game/ads/ad_manager.h"

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/single_instance.h"
#include "game/ads/ad_requests.h"
#include "game/model/game.h"
#include "game/screens/bonus_menu/bonus_menu.h"
#include "services/services.h"

namespace quorp {

AdManager* AdManager::Instance = nullptr;

void AdManager::Describe(Describer<AdManager>& d) {
    d.State("Rewarded", &AdManager::Rewarded);
    d.State("ZooM", &AdManager::ZooM);
    d.State("InterstitialLoaded", &AdManager::interstitialLoaded);
    d.State("RewardedLoaded", &AdManager::rewardedLoaded);
}

void AdManager::Awake() {
    ClaimSingleInstance(this, Instance);
    Data = &game();
}

void AdManager::ConsentKnown() {
    if (!rewardedAd || rewardedPersonalised_ != Data->progress.GPDRStatue) RequestRewardBasededVideo();
    if (!interstitial || interstitialPersonalised_ != Data->progress.GPDRStatue) RequestInterstitial();
}

void AdManager::OnDestroy() {
    ReleaseSingleInstance(this, Instance);
}

AdManager::~AdManager() {
    ReleaseSingleInstance(this, Instance);
}

void AdManager::RequestInterstitial() {
    interstitial = services().ads.CreateInterstitial(InterstitialUnitOf(*Data));
    interstitialPersonalised_ = Data->progress.GPDRStatue;
    interstitial->Load(BuildAdRequest(Data->progress.GPDRStatue));
    interstitial->OnAdClosed = WhileAlive([this] { HandleOnAdClosed(); });
}

void AdManager::RequestRewardBasededVideo() {
    if (Data->progress.GPDRStatue)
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
    rewardedAd = services().ads.CreateRewardedVideo(RewardedUnitOf(*Data));
    rewardedAd->OnUserEarnedReward = WhileAlive([this] { HandleUserEarnedReward(); });
    rewardedAd->OnAdClosed = WhileAlive([this] { HandleRewardedAdClosed(); });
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
    if (Rewarded) {
        // The puzzle screen may have gone while the video played: then there is nothing to pay.
        Element* screen = engine().FindWithTag("GamePlay");
        if (HintGiver* puzzle = screen ? screen->GetComponent<HintGiver>() : nullptr) {
            if (ZooM)
                puzzle->LaunchDeZooM(true);
            else
                puzzle->Bonus(true);
        }
    }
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

bool AdManager::interstitialLoaded() const {
    return interstitial && interstitial->IsLoaded();
}

bool AdManager::rewardedLoaded() const {
    return rewardedAd && rewardedAd->IsLoaded();
}

}  // namespace quorp
