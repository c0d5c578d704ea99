/*
 * Creates, loads and hides one banner when the component starts, then shows or hides that same
 * banner on request. Start must run before Viewbanner or CloseBanner, because bannerView is null
 * until RequestBanner fills it.
 */
#include "game/ads/banner.h"

#include "engine/element.h"
#include "engine/packaging_error.h"
#include "game/ads/ad_requests.h"
#include "game/model/game.h"
#include "services/services.h"

namespace quorp {

void Banner::Start() {
    Data = &game();
    if (Data == nullptr) throw PackagingError(element().templateName + ": Banner needs Game");
    RequestBanner();
}

// Loaded at once, but hidden until Viewbanner shows it.
void Banner::RequestBanner() {
    bannerView = services().ads.CreateBanner(BannerUnitOf(*Data));
    bannerView->Load(BuildAdRequest(Data->progress.GPDRStatue));
    CloseBanner();
}

void Banner::Viewbanner() {
    bannerView->Show();
}

void Banner::CloseBanner() {
    bannerView->Hide();
}

}  // namespace quorp
