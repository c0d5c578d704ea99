#pragma once
// The banner ad of the puzzle screen (on its element "Ads"): loaded hidden when first activated,
// shown while the win banner and the next-level panel are on screen.
#include <memory>

#include "engine/component.h"
#include "services/ads.h"

namespace quorp {

class Game;

class Banner : public Component {
  public:
    static void Describe(Describer<Banner>&) {}

    std::unique_ptr<BannerView> bannerView;
    Game* Data = nullptr;

    void Start() override;
    void RequestBanner();
    void Viewbanner();
    void CloseBanner();
};

}  // namespace quorp
