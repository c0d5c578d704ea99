/*
 * Keeps one slot per ad object in a map keyed by id; the ad objects hold just the client and that
 * id, and forward their calls. A load draws its outcome and delay at once, waits on the worker and
 * returns through FinishLoad, which settles the slot's state. A full-screen ad then goes from Show
 * to an overlay, whose onEnded leads to Ended, which posts the events to the engine's queue.
 * Banners take another path: RefreshBanner matches the drawn strip to the slot after a finished
 * load or a change of visibility.
 */
#include "platform/desktop/house_ad_client.h"

#include <algorithm>
#include <type_traits>

#include "platform/desktop/house_ad_overlay.h"

namespace quorp {

namespace {
constexpr const char* kPicturesFolder = "streamingAssetsPath/Ui/";
}  // namespace

// An interstitial or a rewarded video: both are full-screen posters of one slot of the client.
template <class Base>
class HouseFullScreenAd : public Base {
  public:
    HouseFullScreenAd(HouseAdClient& client, std::uint64_t id) : client_(client), id_(id) {
        // The slot learns the ad object's address so that PostEvent can reach its listeners later.
        // AddSlot must have made the slot first, or at() throws.
        if constexpr (std::is_same_v<Base, Interstitial>)
            client_.slots_.at(id_).interstitial = this;
        else
            client_.slots_.at(id_).rewarded = this;
    }
    // Erasing the slot makes queued events and pending loads for this id find nothing. The client
    // must still exist here, so it has to outlive its ad objects.
    ~HouseFullScreenAd() override { client_.Forget(id_); }
    void Load(const AdRequest& request) override { client_.Load(id_, request); }
    bool IsLoaded() const override { return client_.IsLoaded(id_); }
    void Show() override { client_.Show(id_); }

  private:
    HouseAdClient& client_;
    std::uint64_t id_;
};

class HouseBanner : public BannerView {
  public:
    HouseBanner(HouseAdClient& client, std::uint64_t id) : client_(client), id_(id) {}
    ~HouseBanner() override { client_.Forget(id_); }
    void Load(const AdRequest& request) override { client_.Load(id_, request); }
    void Show() override { client_.SetBannerVisible(id_, true); }
    void Hide() override { client_.SetBannerVisible(id_, false); }

  private:
    HouseAdClient& client_;
    std::uint64_t id_;
};

HouseAdClient::HouseAdClient(HouseAdLayouts& layouts, HouseAdOptions options,
                             std::function<void(std::function<void()>)> post,
                             std::function<void(const std::string&)> log)
    : layouts_(layouts),
      options_(options),
      log_(std::move(log)),
      random_(options.seed),
      worker_(std::move(post)) {}

const std::vector<std::string>& HouseAdClient::Creatives() {
    static const std::vector<std::string> pictures = {"AdModes", "AdGameWords", "AdGamePuzzle",
                                                      "AdGameColours"};
    return pictures;
}

void HouseAdClient::Attach(Engine* engine) {
    engine_ = engine;
    onShow_.reset();
    // The handles refer to elements of the engine being left, so they are dropped rather than
    // resolved in the new one. States stay: a loaded ad can still show after a new engine is
    // attached.
    for (auto& [id, slot] : slots_) slot.overlay = {};
}

void HouseAdClient::Initialize(std::function<void()> done) {
    log_("ads: the house-ad network is ready");
    // Without an engine there is no queue, so `done` runs inside this call; callers must cope with
    // both timings.
    if (engine_ == nullptr) {
        done();
        return;
    }
    engine_->Post(std::move(done));
}

std::unique_ptr<Interstitial> HouseAdClient::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<HouseFullScreenAd<Interstitial>>(*this, AddSlot(Format::Interstitial, unitId));
}

std::unique_ptr<RewardedVideo> HouseAdClient::CreateRewardedVideo(const std::string& unitId) {
    return std::make_unique<HouseFullScreenAd<RewardedVideo>>(*this, AddSlot(Format::Rewarded, unitId));
}

std::unique_ptr<BannerView> HouseAdClient::CreateBanner(const std::string& unitId) {
    return std::make_unique<HouseBanner>(*this, AddSlot(Format::Banner, unitId));
}

const char* HouseAdClient::NameOf(Format format) {
    switch (format) {
        case Format::Interstitial:
            return "interstitial";
        case Format::Rewarded:
            return "rewarded";
        case Format::Banner:
            return "banner";
    }
    return "";
}

std::string HouseAdClient::Describe(const Slot& slot) const {
    return std::string(NameOf(slot.format)) + " unit=" + slot.unit;
}

std::uint64_t HouseAdClient::AddSlot(Format format, const std::string& unit) {
    // Ids are not reused, so a late callback for a released ad cannot land on a newer one.
    const std::uint64_t id = nextId_++;
    slots_.emplace(id, Slot{format, unit});
    return id;
}

void HouseAdClient::Forget(std::uint64_t id) {
    auto found = slots_.find(id);
    if (found == slots_.end()) return;
    if (engine_ != nullptr) {
        if (Element* overlay = engine_->Resolve(found->second.overlay)) engine_->Destroy(*overlay);
    }
    // Ended returns early once the slot is gone, so an id left here would make Show refuse later
    // ads until the next Attach.
    if (onShow_ == id) onShow_.reset();
    slots_.erase(found);
}

void HouseAdClient::Load(std::uint64_t id, const AdRequest& request) {
    Slot& slot = slots_.at(id);
    std::string extras;
    for (const auto& [key, value] : request.extras) extras += (extras.empty() ? "" : ",") + key + "=" + value;
    log_("ads: load " + Describe(slot) + " extras={" + extras + "}");
    // A repeated load makes a loaded ad unavailable until the new load finishes. The fresh number
    // in `load` is what outdates the earlier request.
    slot.state = State::Loading;
    slot.load = nextLoad_++;
    // Without layouts the load fails before a random number is drawn. The clamp keeps the
    // probability within the 0 to 1 that the distribution requires.
    const bool failed =
        !layouts_.present() || std::bernoulli_distribution(std::clamp(options_.failRate, 0.0, 1.0))(random_);
    // The upper bound may not lie below the lower one: with 2 s as shortest and 1 s as longest,
    // the range becomes 2 to 2.
    const double delay = std::uniform_real_distribution<double>(
        options_.shortestLoad, std::max(options_.shortestLoad, options_.longestLoad))(random_);
    // The callback carries the id and not the slot's reference, since the ad may be released
    // before the delay is over.
    worker_.Schedule(delay, [this, id, load = slot.load, failed] { FinishLoad(id, load, failed); });
}

void HouseAdClient::FinishLoad(std::uint64_t id, std::uint64_t load, bool failed) {
    auto found = slots_.find(id);
    // If load 5 is requested while load 4 is pending, the slot holds 5, so 4's callback returns
    // here and only 5's result counts.
    if (found == slots_.end() || found->second.load != load || found->second.state != State::Loading) return;
    Slot& slot = found->second;
    slot.state = failed ? State::Failed : State::Loaded;
    log_("ads: " + Describe(slot) + (failed ? " failed to load" : " loaded"));
    if (slot.format == Format::Banner) RefreshBanner(slot);
}

void HouseAdClient::Show(std::uint64_t id) {
    Slot& slot = slots_.at(id);
    // Showing an ad that is not loaded shows nothing, as networks do.
    if (slot.state != State::Loaded) {
        log_("ads: show " + Describe(slot) + ": not loaded, nothing shown");
        return;
    }
    // Refusing leaves the slot loaded, so the same ad can be shown later without a new load.
    if (onShow_ || engine_ == nullptr) {
        log_("ads: show " + Describe(slot) + ": another ad is on show, nothing shown");
        return;
    }
    // Interstitials and rewarded videos share this counter, and refused shows do not advance it.
    // With four pictures, a count of 5 picks index 1, AdGameWords.
    const std::string& creative = Creatives()[nextCreative_++ % Creatives().size()];
    // The layouts are there at this point, because a slot reaches Loaded only if its load found
    // them present.
    Element& overlay = engine_->Instantiate(
        layouts_.Get(slot.format == Format::Rewarded ? "HouseRewarded" : "HouseInterstitial"));
    engine_->KeepAlive(overlay);
    auto* ad = overlay.GetComponent<HouseAdOverlay>();
    ad->Poster->image->picture = kPicturesFolder + creative;
    ad->onEnded = [this, id](bool toTheEnd) { Ended(id, toTheEnd); };
    slot.overlay = overlay.handle();
    slot.state = State::OnShow;
    onShow_ = id;
    log_("ads: show " + Describe(slot) + " creative=" + creative);
}

void HouseAdClient::Ended(std::uint64_t id, bool toTheEnd) {
    auto found = slots_.find(id);
    if (found == slots_.end()) return;
    Slot& slot = found->second;
    // The state and onShow_ are settled before the events are posted, so a Closed listener can
    // already load and show another ad.
    slot.state = State::Closed;
    slot.overlay = {};
    onShow_.reset();
    const bool earned = toTheEnd && slot.format == Format::Rewarded;
    log_("ads: " + Describe(slot) + (earned ? " watched to its end" : " closed"));
    // Earned is posted ahead of Closed, so a queue served in order grants the reward first. A
    // rewarded video closed early posts Closed alone.
    if (earned) PostEvent(id, Event::Earned);
    PostEvent(id, Event::Closed);
}

void HouseAdClient::PostEvent(std::uint64_t id, Event event) {
    if (engine_ == nullptr) return;
    // The slot and its listener are looked up on delivery, not now, so a listener replaced in
    // between is honoured and a released ad hears nothing.
    engine_->Post([this, id, event] {
        auto found = slots_.find(id);
        if (found == slots_.end()) return;
        const Slot& slot = found->second;
        // Copied out first: the listener may release the ad object.
        std::function<void()> listener;
        if (slot.interstitial != nullptr) listener = slot.interstitial->OnAdClosed;
        if (slot.rewarded != nullptr)
            listener = event == Event::Earned ? slot.rewarded->OnUserEarnedReward : slot.rewarded->OnAdClosed;
        if (listener) listener();
    });
}

void HouseAdClient::SetBannerVisible(std::uint64_t id, bool visible) {
    Slot& slot = slots_.at(id);
    slot.visible = visible;
    RefreshBanner(slot);
}

void HouseAdClient::RefreshBanner(Slot& slot) {
    if (engine_ == nullptr) return;
    const bool shows = slot.visible && slot.state == State::Loaded;
    Element* strip = engine_->Resolve(slot.overlay);
    // A strip is created the first time it is needed and afterwards only switched on or off. A
    // banner that is hidden or not loaded never creates one, and a strip already in the right
    // state is left alone without a log entry.
    if (strip == nullptr && shows) {
        const Template& layout = layouts_.Get("HouseBanner");
        const float height = layout.elements().front().size.y;
        // Canvas y runs up from the centre, so this puts the strip's top edge on the canvas' top:
        // a strip 160 high on a canvas of 1920 is centred at 880 and spans 800 to 960.
        strip = &engine_->Instantiate(layout, Vec2{0, (kCanvasHeight - height) / 2});
        engine_->KeepAlive(*strip);
        slot.overlay = strip->handle();
        log_("ads: " + Describe(slot) + " shown");
    } else if (strip != nullptr && strip->activeSelf() != shows) {
        strip->SetActive(shows);
        log_("ads: " + Describe(slot) + (shows ? " shown" : " hidden"));
    }
}

}  // namespace quorp
