#pragma once
// The desktop's ad network: a house-ad network of the game's own. Interstitials and rewarded videos
// are full-screen overlays on the ads layer that cross-promote the game's modes and the maker's
// other games; the banner is a strip along the top of the canvas. Loads finish on a worker thread
// after a short delay, and a share of them fail (--ads-fail-rate); every state change and every
// event happens on the main thread. Each request, result and show goes to the log.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/engine.h"
#include "platform/desktop/ad_load_worker.h"
#include "platform/desktop/house_ad_layouts.h"
#include "services/ads.h"

namespace quorp {

struct HouseAdOptions {
    double failRate = 0;  // the share of loads that fail, 0 to 1
    // A load takes a random time between these, in seconds.
    double shortestLoad = 0.3;
    double longestLoad = 1.0;
    std::uint32_t seed = std::random_device{}();
};

class HouseAdClient : public AdClient {
  public:
    // `post` runs a callback on the main thread from any thread (Engine::Post while there is one);
    // `log` is called on the main thread.
    HouseAdClient(HouseAdLayouts& layouts, HouseAdOptions options,
                  std::function<void(std::function<void()>)> post,
                  std::function<void(const std::string&)> log);
    // Joins the worker; loads still pending are dropped.
    ~HouseAdClient() override = default;

    // The engine the overlays are drawn in and whose queue carries the ad events; null when none runs.
    // Detach before the engine goes.
    void Attach(Engine* engine);

    void Initialize(std::function<void()> done) override;
    std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;

    // The pictures the full-screen ads show, in turn.
    static const std::vector<std::string>& Creatives();

  private:
    enum class Format { Interstitial, Rewarded, Banner };
    enum class State { Idle, Loading, Loaded, Failed, OnShow, Closed };
    struct Slot {
        Format format;
        std::string unit;
        State state = State::Idle;
        std::uint64_t load = 0;  // the load under way; an older one that finishes is ignored
        bool visible = false;    // a banner asked to show
        Interstitial* interstitial = nullptr;
        RewardedVideo* rewarded = nullptr;
        ElementHandle overlay = {};  // the overlay or strip drawn for it
    };
    enum class Event { Earned, Closed };
    template <class>
    friend class HouseFullScreenAd;
    friend class HouseBanner;

    static const char* NameOf(Format format);
    std::uint64_t AddSlot(Format format, const std::string& unit);
    void Forget(std::uint64_t id);
    void Load(std::uint64_t id, const AdRequest& request);
    void FinishLoad(std::uint64_t id, std::uint64_t load, bool failed);
    bool IsLoaded(std::uint64_t id) const { return slots_.at(id).state == State::Loaded; }
    void Show(std::uint64_t id);
    void Ended(std::uint64_t id, bool toTheEnd);
    void SetBannerVisible(std::uint64_t id, bool visible);
    // Shows the strip of a banner that is loaded and asked to show, and hides it otherwise.
    void RefreshBanner(Slot& slot);
    // Hands `event` to the ad's listener at the next frame, if the ad object still exists then.
    void PostEvent(std::uint64_t id, Event event);
    std::string Describe(const Slot& slot) const;

    HouseAdLayouts& layouts_;
    HouseAdOptions options_;
    std::function<void(const std::string&)> log_;
    Engine* engine_ = nullptr;
    std::mt19937 random_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextLoad_ = 1;
    std::size_t nextCreative_ = 0;
    std::map<std::uint64_t, Slot> slots_;
    std::optional<std::uint64_t> onShow_;
    AdLoadWorker worker_;  // last: it stops first, before anything its loads reach
};

}  // namespace quorp
