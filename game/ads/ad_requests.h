#pragma once
// What the three ad formats share: the unit each one is created for (the test units in debug
// builds) and the request each load carries, built fresh from the player's consent at that moment.
#include <string>

#include "services/ads.h"

namespace quorp {

class Game;

const std::string& InterstitialUnitOf(const Game& data);
const std::string& RewardedUnitOf(const Game& data);
const std::string& BannerUnitOf(const Game& data);

// A plain request when the player accepts personalised ads; otherwise exactly one extra,
// "npa" = "1", the network's marker for non-personalised ads.
AdRequest BuildAdRequest(bool GDPR);

}  // namespace quorp
