#include "puzzle/rewarded_video_offer.h"

#include "state/game_data.h"

namespace quorp {

bool RewardedVideoOffer::IsAvailable(AdClient& client, const GameData& data) {
    if (!rewardedAd_ || !rewardedAd_->IsLoaded()) Request(client, data);
    return rewardedAd_->IsLoaded();
}

void RewardedVideoOffer::Request(AdClient& client, const GameData& data) {
    const std::string& unit = data.debugMode ? data.settings.RewardedTestUnit : data.settings.RewardedUnit;
    rewardedAd_ = client.CreateRewardedVideo(unit);
    AdRequest request;
    // A player who refused personalised ads gets the network's non-personalised ones.
    if (!data.GDPR) request.AddExtra("npa", "1");
    rewardedAd_->Load(request);
}

}  // namespace quorp
