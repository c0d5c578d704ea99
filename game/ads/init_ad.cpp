#include "game/ads/init_ad.h"

#include "services/services.h"

namespace quorp {

void InitAd::Start() {
    // The completion status means nothing to the game.
    services().ads.Initialize([] {});
}

}  // namespace quorp
