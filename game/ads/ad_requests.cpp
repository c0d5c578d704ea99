/*
 * Picks the test or regular ad unit by the debug switch at each call, and builds requests from
 * consent. Units are returned by reference, so they last only as long as the game's settings.
 */
#include "game/ads/ad_requests.h"

#include "game/model/game.h"

namespace quorp {

const std::string& InterstitialUnitOf(const Game& data) {
    return data.debugMode ? data.settings.InterstitialTestUnit : data.settings.InterstitialUnit;
}

const std::string& RewardedUnitOf(const Game& data) {
    return data.debugMode ? data.settings.RewardedTestUnit : data.settings.RewardedUnit;
}

const std::string& BannerUnitOf(const Game& data) {
    return data.debugMode ? data.settings.BannerTestUnit : data.settings.BannerUnit;
}

AdRequest BuildAdRequest(bool GDPR) {
    AdRequest request;
    if (!GDPR) request.AddExtra("npa", "1");
    return request;
}

}  // namespace quorp
