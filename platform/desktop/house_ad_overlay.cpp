#include "platform/desktop/house_ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/component.h"
#include "engine/component_registry.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "services/services.h"

namespace quorp {

namespace {
// Real time grows in frame steps whose sum rounds a little short: 2 s is reached at 120 frames of 1/60 s.
constexpr double kSlack = 1e-4;
}  // namespace

void HouseAdOverlay::Awake() {
    openedAt_ = engine().realTime();
    CloseButton->SetActive(CloseAfter <= 0);
}

void HouseAdOverlay::Update(float) {
    if (!closeShows() && engine().realTime() - openedAt_ + kSlack >= CloseAfter) CloseButton->SetActive(true);
}

bool HouseAdOverlay::OnKey(const KeyPress& key) {
    if (key.kind == KeyPress::Kind::Escape && closeShows()) Close();
    return true;
}

void HouseAdOverlay::End(bool toTheEnd) {
    if (ended_) return;
    ended_ = true;
    engine().Destroy(element());
    // Moved out first: the listener may release the ad, and with it whatever this holds.
    std::function<void(bool)> listener = std::move(onEnded);
    if (listener) listener(toTheEnd);
}

void AdCountdown::Awake() {
    startedAt_ = engine().realTime();
    fullWidth_ = Bar->size.x;
    ShowLeft(RunsFor);
}

void AdCountdown::Update(float) {
    const double left = RunsFor - (engine().realTime() - startedAt_);
    ShowLeft(std::max(left, 0.0));
    if (left <= kSlack) Overlay->RunToEnd();
}

void AdCountdown::ShowLeft(double secondsLeft) {
    Bar->size.x = RunsFor > 0 ? fullWidth_ * static_cast<float>(secondsLeft / RunsFor) : 0;
    SecondsLeft->text->text = std::to_string(static_cast<int>(std::ceil(secondsLeft - kSlack)));
}

void HouseBannerLink::Open(const std::string& page) {
    services().app.OpenUrl(page);
}

void RegisterHouseAdComponents(ComponentRegistry& registry) {
    registry.Register<HouseAdOverlay>("HouseAdOverlay");
    registry.Register<AdCountdown>("AdCountdown");
    registry.Register<HouseBannerLink>("HouseBannerLink");
}

}  // namespace quorp
