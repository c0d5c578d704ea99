#pragma once
// The scripted ad client of the headless backend. A load finishes `latency` seconds of game time
// after it was asked for (checked before each frame) unless the script made it fail; the script
// then earns the reward of the video on show or closes the ad on show, and those events reach the
// game among the events of the next frame. Every request and show is recorded.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/result.h"
#include "engine/engine.h"
#include "services/ads.h"

namespace quorp {

enum class AdFormat { Interstitial, Rewarded, Banner };
const char* AdFormatName(AdFormat format);

struct RecordedAdRequest {
    AdFormat format;
    std::string unit;
    std::vector<std::pair<std::string, std::string>> extras;
};

struct RecordedAdShow {
    AdFormat format;
    std::string unit;
};

struct BannerState {
    std::string unit;
    bool loaded = false;
    bool visible = false;
};

class ScriptedAdClient : public AdClient {
  public:
    // The engine of the app now running: its game clock times the loads and its event queue carries
    // the ad events. Null when no app runs.
    void Attach(Engine* engine);

    void Initialize(std::function<void()> done) override;
    std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;

    // Script commands.
    void SetLatency(double seconds) { latency_ = seconds; }
    void FailNextLoads(int count) { failuresLeft_ = count; }
    Status EarnReward();
    Status CloseAdOnShow();

    // Finishes the loads that are due. Called before each frame.
    void CompleteDueLoads();

    const std::vector<RecordedAdRequest>& requests() const { return requests_; }
    const std::vector<RecordedAdShow>& shows() const { return shows_; }
    // Live banner views, oldest first.
    std::vector<BannerState> banners() const;

  private:
    enum class State { Idle, Loading, Loaded, Failed, OnShow, Closed };
    struct Slot {
        AdFormat format;
        std::string unit;
        State state = State::Idle;
        double dueAt = 0;
        bool willFail = false;
        bool visible = false;
        Interstitial* interstitial = nullptr;
        RewardedVideo* rewarded = nullptr;
    };
    friend class ScriptedInterstitial;
    friend class ScriptedRewardedVideo;
    friend class ScriptedBanner;

    std::uint64_t AddSlot(AdFormat format, const std::string& unit);
    void Load(std::uint64_t id, const AdRequest& request);
    bool IsLoaded(std::uint64_t id) const;
    void Show(std::uint64_t id);
    void Forget(std::uint64_t id) { slots_.erase(id); }
    double Now() const;
    // Runs `event` on the main thread with the slot, if the ad object still exists then.
    void PostToSlot(std::uint64_t id, std::function<void(Slot&)> event);

    Engine* engine_ = nullptr;
    double latency_ = 1.0;
    int failuresLeft_ = 0;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Slot> slots_;
    std::optional<std::uint64_t> onShow_;
    std::vector<RecordedAdRequest> requests_;
    std::vector<RecordedAdShow> shows_;
};

}  // namespace quorp
