#pragma once
// The house-ad network's full-screen ads, as components of their own layouts (assets/houseads/).
// An overlay takes every tap and key while it shows; its close button appears `CloseAfter` seconds
// of real time after it opened, and Escape closes it once the button shows. A rewarded video's
// countdown bar empties over `RunsFor` seconds and then ends the ad as watched to its end. The
// banner's play button opens its page.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/component_registry.h"
#include "engine/describe.h"
#include "engine/element.h"

namespace quorp {

class HouseAdOverlay : public Component {
  public:
    static void Describe(Describer<HouseAdOverlay>& d) {
        d.Field("Poster", &HouseAdOverlay::Poster);
        d.Field("CloseButton", &HouseAdOverlay::CloseButton);
        d.Value("CloseAfter", &HouseAdOverlay::CloseAfter);
        d.Handler("Close", &HouseAdOverlay::Close);
    }

    Element* Poster = nullptr;
    Element* CloseButton = nullptr;
    float CloseAfter = 0;  // seconds
    // Told once how the ad ended: true when a video ran to its end, false when the player closed it.
    std::function<void(bool toTheEnd)> onEnded;

    void Awake() override;
    void Update(float deltaTime) override;
    // Its Update waits only for the moment the close button shows.
    bool UpdateNeedsFrames() const override { return !closeShows(); }
    bool OnKey(const KeyPress& key) override;
    void Close() { End(false); }
    void RunToEnd() { End(true); }
    bool closeShows() const { return CloseButton->activeSelf(); }

  private:
    void End(bool toTheEnd);

    double openedAt_ = 0;
    bool ended_ = false;
};

class AdCountdown : public Component {
  public:
    static void Describe(Describer<AdCountdown>& d) {
        d.Field("Overlay", &AdCountdown::Overlay);
        d.Field("Bar", &AdCountdown::Bar);
        d.Field("SecondsLeft", &AdCountdown::SecondsLeft);
        d.Value("RunsFor", &AdCountdown::RunsFor);
    }

    HouseAdOverlay* Overlay = nullptr;
    Element* Bar = nullptr;  // pinned at its left edge; its width shrinks to nothing
    Element* SecondsLeft = nullptr;
    float RunsFor = 5;  // seconds

    void Awake() override;
    void Update(float deltaTime) override;

  private:
    void ShowLeft(double secondsLeft);

    double startedAt_ = 0;
    float fullWidth_ = 0;
};

// The banner's play button: it opens the page of what the banner shows, named by the button's
// argument (an address inside the assets, as the game's own pages are).
class HouseBannerLink : public Component {
  public:
    static void Describe(Describer<HouseBannerLink>& d) { d.Handler("Open", &HouseBannerLink::Open); }

    void Open(const std::string& page);
};

void RegisterHouseAdComponents(ComponentRegistry& registry);

}  // namespace quorp
