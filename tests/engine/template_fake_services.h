#pragma once
// A small Services bundle for template tests: sounds load by name with a length of 1 s and are
// remembered; everything else answers with nothing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace quorp::template_test {

class FakeApp : public AppService {
  public:
    void SetTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
    int targetFrameRate() const override { return frameRate_; }
    std::string SystemLanguage() const override { return "en"; }
    PlatformKind Kind() const override { return PlatformKind::Other; }
    // Only raises the flag; the test process runs on, so a test can check quitRequested
    // afterwards.
    void Quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    void OpenUrl(const std::string&) override {}
    void Log(const std::string& line) override { log.push_back(line); }
    std::vector<std::string> log;

  private:
    int frameRate_ = 60;
    bool quit_ = false;
};

class FakePlayer : public AudioPlayer {
  public:
    void SetClip(const AudioClip& clip) override { clip_ = clip; }
    const AudioClip& clip() const override { return clip_; }
    // No time passes here, so a clip does not run out: isPlaying stays true until Stop, and
    // SetClip leaves it as it is.
    void Play() override { playing_ = true; }
    void Stop() override { playing_ = false; }
    bool isPlaying() const override { return playing_; }

  private:
    AudioClip clip_;
    bool playing_ = false;
};

class FakeAudio : public Audio {
  public:
    AudioClip LoadClip(const std::string& name) override {
        // Appended on each call, repeats included, so the list shows both the order of loads and
        // how often a name was asked for.
        loaded.push_back(name);
        return {name, 1.0f};
    }
    std::unique_ptr<AudioPlayer> CreatePlayer(AudioRole) override { return std::make_unique<FakePlayer>(); }
    void Vibrate() override {}
    std::vector<std::string> loaded;
};

class FakePreferences : public Preferences {
  public:
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    int GetInt(const std::string& key) const override {
        auto found = values_.find(key);
        // A missing key reads as 0, the same as a stored 0; HasKey tells the two apart.
        return found == values_.end() ? 0 : found->second;
    }
    bool HasKey(const std::string& key) const override { return values_.contains(key); }
    Status Flush() override { return Ok{}; }

  private:
    std::map<std::string, int> values_;
};

class FakeDataFolder : public DataFolder {
  public:
    std::string persistentDataPath() const override { return "/nonexistent"; }
};

class FakePackagedFiles : public PackagedFiles {
  public:
    std::string streamingAssetsPath() const override { return "jar:file:///nonexistent!/assets"; }
    void Fetch(const std::string& address, std::function<void(Result<Bytes>)> done) override {
        // The answer arrives inside Fetch itself, so whatever the callback uses must be ready
        // before the call.
        done(Fail(address + ": not packaged"));
    }
    Result<Bytes> ReadDirect(const std::string& relativePath) const override {
        return Fail(relativePath + ": not packaged");
    }
};

class FakeResources : public Resources {
  public:
    Result<Bytes> Load(const std::string& name) const override { return Fail(name + ": no resource"); }
    bool Exists(const std::string&) const override { return false; }
};

class FakeClock : public Clock {
  public:
    DateTime LocalNow() const override { return DateTime{}; }
};

class FakeRandom : public Random {
  public:
    // The lower bound comes back whatever the upper one is: Range(3, 10) gives 3 each time, which
    // makes random choices repeatable.
    int Range(int minInclusive, int) override { return minInclusive; }
};

class FakeChance : public Chance {
  public:
    Random& shared() override { return random_; }
    std::unique_ptr<Random> NewClockSeeded() override { return std::make_unique<FakeRandom>(); }

  private:
    FakeRandom random_;
};

class FakeAds : public AdClient {
  public:
    void Initialize(std::function<void()> done) override { done(); }
    // No ad object is ever made, here or in the two methods below, so callers get null and must
    // check for it.
    std::unique_ptr<Interstitial> CreateInterstitial(const std::string&) override { return nullptr; }
    std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string&) override { return nullptr; }
    std::unique_ptr<BannerView> CreateBanner(const std::string&) override { return nullptr; }
};

class FakeNotifications : public NotificationScheduler {
  public:
    int Schedule(const Notification& notification) override { return notification.id; }
    void CancelAll() override {}
    std::optional<OpenedNotification> OpenedBy() const override { return std::nullopt; }
    void ClearShown() override {}
};

class FakeAnalytics : public Analytics {
  public:
    void RecordEvent(const std::string&) override {}
};

struct FakeServices {
    FakeApp app;
    FakeAudio audio;
    FakePreferences preferences;
    FakeDataFolder dataFolder;
    FakePackagedFiles packagedFiles;
    FakeResources resources;
    FakeClock clock;
    FakeChance chance;
    FakeAds ads;
    FakeNotifications notifications;
    FakeAnalytics analytics;
    // Must stay the last member: members are built in the order they are declared, so the fakes
    // above exist by the time they are handed over. The arguments are matched by position.
    Services services{app,   audio,  preferences, dataFolder,    packagedFiles, resources,
                      clock, chance, ads,         notifications, analytics};
};

}  // namespace quorp::template_test
