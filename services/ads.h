#pragma once
// The ad network client: interstitials, rewarded videos and banners, with requests carrying extra
// key-value pairs. Events arrive on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quorp {

struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
    AdRequest& AddExtra(std::string key, std::string value) {
        extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
};

class Interstitial {
  public:
    virtual ~Interstitial() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    std::function<void()> OnAdClosed;
};

class RewardedVideo {
  public:
    virtual ~RewardedVideo() = default;
    virtual void Load(const AdRequest& request) = 0;
    // False again once the video has been shown.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    std::function<void()> OnUserEarnedReward;
    std::function<void()> OnAdClosed;
};

// Full width, anchored to the top edge of the screen.
class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class AdClient {
  public:
    virtual ~AdClient() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;
};

}  // namespace quorp
