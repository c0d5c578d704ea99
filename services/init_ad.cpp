#include "services/init_ad.h"

#include "platform/services.h"

namespace quorp {

void InitAd::Start() {
    // The completion status means nothing to the game.
    services().ads.Initialize([] {});
}

}  // namespace quorp
