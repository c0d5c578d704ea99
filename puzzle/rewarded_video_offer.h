#pragma once
// Whether a rewarded video is ready for the bonus menu's video offers. When none is ready a new one
// is asked of the ad client, so that a later opening of the menu finds it loaded; the answer never
// waits for a load.
#include <memory>

#include "platform/ads.h"

namespace quorp {

class GameData;

class RewardedVideoOffer {
  public:
    bool IsAvailable(AdClient& client, const GameData& data);

  private:
    void Request(AdClient& client, const GameData& data);

    std::unique_ptr<RewardedVideo> rewardedAd_;
};

}  // namespace quorp
