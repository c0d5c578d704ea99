/*
 * Keeps all ad state in the client's slots, keyed by id; the ad objects are thin handles that
 * forward calls and erase their slot when destroyed. An interstitial or rewarded video goes
 * through Load, CompleteDueLoads, Show, then the script's EarnReward or CloseAdOnShow. Events
 * return through the engine's queue and look the slot up again by id. The client must outlive its
 * handles.
 */
#include "platform/headless/scripted_ads.h"

namespace quorp {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
    }
    return "";
}

class ScriptedInterstitial : public Interstitial {
  public:
    ScriptedInterstitial(ScriptedAdClient& client, std::uint64_t id) : client_(client), id_(id) {
        // The slot must already exist, since at() throws otherwise. The pointer lets later events
        // find the handlers set on this object.
        client_.slots_.at(id_).interstitial = this;
    }
    ~ScriptedInterstitial() override { client_.Forget(id_); }
    void Load(const AdRequest& request) override { client_.Load(id_, request); }
    bool IsLoaded() const override { return client_.IsLoaded(id_); }
    void Show() override { client_.Show(id_); }

  private:
    ScriptedAdClient& client_;
    std::uint64_t id_;
};

class ScriptedRewardedVideo : public RewardedVideo {
  public:
    ScriptedRewardedVideo(ScriptedAdClient& client, std::uint64_t id) : client_(client), id_(id) {
        client_.slots_.at(id_).rewarded = this;
    }
    ~ScriptedRewardedVideo() override { client_.Forget(id_); }
    void Load(const AdRequest& request) override { client_.Load(id_, request); }
    bool IsLoaded() const override { return client_.IsLoaded(id_); }
    void Show() override { client_.Show(id_); }

  private:
    ScriptedAdClient& client_;
    std::uint64_t id_;
};

class ScriptedBanner : public BannerView {
  public:
    // No pointer is stored in the slot, because the events posted here concern only interstitials
    // and rewarded videos.
    ScriptedBanner(ScriptedAdClient& client, std::uint64_t id) : client_(client), id_(id) {}
    ~ScriptedBanner() override { client_.Forget(id_); }
    void Load(const AdRequest& request) override { client_.Load(id_, request); }
    // Visibility is independent of loading: a banner can be visible while its load is pending or
    // has failed.
    void Show() override { client_.slots_.at(id_).visible = true; }
    void Hide() override { client_.slots_.at(id_).visible = false; }

  private:
    ScriptedAdClient& client_;
    std::uint64_t id_;
};

void ScriptedAdClient::Attach(Engine* engine) {
    engine_ = engine;
    // An ad left on show under the previous engine can no longer be closed or rewarded. Slots
    // stay, as their handles own their removal.
    onShow_.reset();
}

void ScriptedAdClient::Initialize(std::function<void()> done) {
    if (engine_ == nullptr) {
        // Without an engine there is no queue, so the callback runs inside this call.
        done();
        return;
    }
    engine_->Post(std::move(done));
}

std::unique_ptr<Interstitial> ScriptedAdClient::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<ScriptedInterstitial>(*this, AddSlot(AdFormat::Interstitial, unitId));
}

std::unique_ptr<RewardedVideo> ScriptedAdClient::CreateRewardedVideo(const std::string& unitId) {
    return std::make_unique<ScriptedRewardedVideo>(*this, AddSlot(AdFormat::Rewarded, unitId));
}

std::unique_ptr<BannerView> ScriptedAdClient::CreateBanner(const std::string& unitId) {
    return std::make_unique<ScriptedBanner>(*this, AddSlot(AdFormat::Banner, unitId));
}

std::uint64_t ScriptedAdClient::AddSlot(AdFormat format, const std::string& unit) {
    // Ids are not reused, so an event for a destroyed ad cannot reach a newer one. They also rise,
    // which makes the map's order the order of creation.
    const std::uint64_t id = nextId_++;
    slots_.emplace(id, Slot{format, unit});
    return id;
}

double ScriptedAdClient::Now() const {
    return engine_ == nullptr ? 0 : engine_->time();
}

void ScriptedAdClient::Load(std::uint64_t id, const AdRequest& request) {
    Slot& slot = slots_.at(id);
    // The request is recorded before its outcome is chosen, so failing loads appear in the list
    // too.
    requests_.push_back({slot.format, slot.unit, request.extras});
    slot.state = State::Loading;
    slot.dueAt = Now() + latency_;
    // The outcome is fixed when the load is asked for, not when it finishes. With two failures
    // left, the first two of three requests fail and the third loads, whatever their latencies.
    slot.willFail = failuresLeft_ > 0;
    if (slot.willFail) --failuresLeft_;
}

void ScriptedAdClient::CompleteDueLoads() {
    const double now = Now();
    for (auto& [id, slot] : slots_) {
        // Game time grows in 1/60 s steps; the slack keeps a 1 s latency at exactly 60 frames.
        if (slot.state == State::Loading && now + 1e-4 >= slot.dueAt) {
            slot.state = slot.willFail ? State::Failed : State::Loaded;
        }
    }
}

bool ScriptedAdClient::IsLoaded(std::uint64_t id) const {
    return slots_.at(id).state == State::Loaded;
}

void ScriptedAdClient::Show(std::uint64_t id) {
    Slot& slot = slots_.at(id);
    // Showing an ad that is not loaded shows nothing, as the network does.
    if (slot.state != State::Loaded) return;
    // Leaving Loaded uses up the ad: a second Show does nothing until a new Load completes.
    slot.state = State::OnShow;
    onShow_ = id;
    shows_.push_back({slot.format, slot.unit});
}

void ScriptedAdClient::PostToSlot(std::uint64_t id, std::function<void(Slot&)> event) {
    auto run = [this, id, event = std::move(event)] {
        // The slot is looked up when the event runs, because the ad may be destroyed while the
        // event waits; a stored reference would then dangle.
        if (auto found = slots_.find(id); found != slots_.end()) event(found->second);
    };
    if (engine_ == nullptr) return;
    engine_->Post(std::move(run));
}

Status ScriptedAdClient::EarnReward() {
    // The ad may have been destroyed while on show, which leaves its id in onShow_. The contains
    // check must therefore come before at(), which would throw.
    if (!onShow_ || !slots_.contains(*onShow_) || slots_.at(*onShow_).format != AdFormat::Rewarded) {
        return Fail("no rewarded video on show");
    }
    // The ad stays on show after its reward. Closing clears onShow_, so a script must earn the
    // reward before it closes the ad.
    PostToSlot(*onShow_, [](Slot& slot) {
        // Copied out first: the handler may release the ad object.
        std::function<void()> handler = slot.rewarded->OnUserEarnedReward;
        if (handler) handler();
    });
    return Ok{};
}

Status ScriptedAdClient::CloseAdOnShow() {
    if (!onShow_ || !slots_.contains(*onShow_)) return Fail("no ad on show");
    const std::uint64_t id = *onShow_;
    // Cleared at once, though the handler runs later: a second close before that event fails
    // instead of posting it twice.
    onShow_.reset();
    Slot& slot = slots_.at(id);
    slot.state = State::Closed;
    PostToSlot(id, [](Slot& closed) {
        // Copied out first: the handler may release the ad object.
        std::function<void()> handler =
            closed.interstitial != nullptr ? closed.interstitial->OnAdClosed : closed.rewarded->OnAdClosed;
        if (handler) handler();
    });
    return Ok{};
}

std::vector<BannerState> ScriptedAdClient::banners() const {
    std::vector<BannerState> live;
    for (const auto& [id, slot] : slots_) {
        if (slot.format == AdFormat::Banner)
            live.push_back({slot.unit, slot.state == State::Loaded, slot.visible});
    }
    return live;
}

}  // namespace quorp
