/*
 * Lets an engine run without sound, network, ads or a real clock, and lets a test see what was
 * asked of it. FakeServices owns one fake for each service and ties them into a bundle, which the
 * engine is built on, so it must outlive that engine. Tests act through the engine and then read
 * the public records, such as the log lines, opened addresses and player records. Time and random
 * answers are fixed, and callbacks that are answered run before the call returns, so nothing here
 * depends on timing.
 */
#pragma once
// A tiny Services bundle for engine tests and benchmarks: audio players and the preferences
// remember what they were asked, sounds load by name with a length of 1 s, log lines are kept;
// every other service answers with nothing.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "services/services.h"

namespace quorp::engine_test {

// The step RunFrames passes to the engine: 60 of them make one second, so a delay of 0.5 s spans
// 30 frames.
inline constexpr double kFrame = 1.0 / 60;

inline Image Picture(std::string name) {
    Image image;
    image.picture = std::move(name);
    return image;
}

inline TextLabel Label(std::string text) {
    TextLabel label;
    label.text = std::move(text);
    return label;
}

class FakeApp : public AppService {
  public:
    // Only remembered for reading back. It does not change the frame step, which stays kFrame.
    void SetTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
    int targetFrameRate() const override { return frameRate_; }
    std::string SystemLanguage() const override { return "en"; }
    PlatformKind Kind() const override { return PlatformKind::Other; }
    // Sets a flag and returns, so the test process goes on and can check quitRequested.
    void Quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    void OpenUrl(const std::string& address) override { opened.push_back(address); }
    void Log(const std::string& line) override { log.push_back(line); }
    std::vector<std::string> log;
    std::vector<std::string> opened;  // the addresses asked to open

  private:
    int frameRate_ = 60;
    bool quit_ = false;
};

// Held jointly by a FakePlayer and the FakeAudio that made it, so a test can read the state after
// the player is gone.
struct PlayerRecord {
    AudioRole role;
    bool playing = false;
};

class FakePlayer : public AudioPlayer {
  public:
    explicit FakePlayer(std::shared_ptr<PlayerRecord> record) : record_(std::move(record)) {}
    void SetClip(const AudioClip& clip) override { clip_ = clip; }
    const AudioClip& clip() const override { return clip_; }
    // Nothing ends playback by itself: isPlaying stays true until Stop, even once the clip's
    // length of 1 s has passed.
    void Play() override { record_->playing = true; }
    void Stop() override { record_->playing = false; }
    bool isPlaying() const override { return record_->playing; }

  private:
    std::shared_ptr<PlayerRecord> record_;
    AudioClip clip_;
};

class FakeAudio : public Audio {
  public:
    AudioClip LoadClip(const std::string& name) override {
        loaded.push_back(name);
        return {name, 1};
    }
    // Adds a record for each player in order of creation, so a test finds a player by its index.
    // The record starts as not playing.
    std::unique_ptr<AudioPlayer> CreatePlayer(AudioRole role) override {
        players.push_back(std::make_shared<PlayerRecord>(PlayerRecord{role}));
        return std::make_unique<FakePlayer>(players.back());
    }
    void Vibrate() override {}
    std::vector<std::shared_ptr<PlayerRecord>> players;  // outlive their players
    std::vector<std::string> loaded;
};

class FakePreferences : public Preferences {
  public:
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    // A missing key reads as 0, the same as a stored 0; HasKey tells the two apart.
    int GetInt(const std::string& key) const override {
        auto found = values_.find(key);
        return found == values_.end() ? 0 : found->second;
    }
    bool HasKey(const std::string& key) const override { return values_.contains(key); }
    Status Flush() override { return Ok{}; }
    void KeepInMemory() override {}

  private:
    std::map<std::string, int> values_;
};

class FakeDataFolder : public DataFolder {
  public:
    std::string persistentDataPath() const override { return "/nonexistent"; }
};

class FakePackagedFiles : public PackagedFiles {
  public:
    // A jar address and not a plain folder path, so code that treats it as a directory finds
    // nothing there.
    std::string streamingAssetsPath() const override { return "jar:file:///nonexistent!/assets"; }
    // Calls done before returning, so the caller must have its own state ready before it asks. The
    // result is a failure for every path.
    void Fetch(const std::string&, std::function<void(Result<Bytes>)> done) override {
        done(Fail("no files"));
    }
    void FetchJpeg(const std::string&, std::string,
                   std::function<void(Result<std::shared_ptr<Texture>>)> done) override {
        done(Fail("no files"));
    }
    Result<Bytes> ReadDirect(const std::string&) const override { return Fail("no files"); }
};

class FakeResources : public Resources {
  public:
    Result<Bytes> Load(const std::string&) const override { return Fail("no resources"); }
    bool Exists(const std::string&) const override { return false; }
};

class FakeClock : public Clock {
  public:
    DateTime LocalNow() const override { return DateTime::MinValue; }
};

class FakeRandom : public Random {
  public:
    // Gives the lower bound and ignores the upper one: Range(3, 9) is 3 each time, which makes
    // random choices repeatable.
    int Range(int minInclusive, int) override { return minInclusive; }
};

// shared hands out the same object each time and NewClockSeeded a new one, but both answer alike,
// as FakeRandom keeps no state.
class FakeChance : public Chance {
  public:
    Random& shared() override { return random_; }
    std::unique_ptr<Random> NewClockSeeded() override { return std::make_unique<FakeRandom>(); }

  private:
    FakeRandom random_;
};

// Reports itself ready at once, yet every ad it is asked to create is null, so code run on it has
// to check before using one.
class FakeAds : public AdClient {
  public:
    void Initialize(std::function<void()> done) override { done(); }
    std::unique_ptr<Interstitial> CreateInterstitial(const std::string&) override { return nullptr; }
    std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string&) override { return nullptr; }
    std::unique_ptr<BannerView> CreateBanner(const std::string&) override { return nullptr; }
};

class FakeNotifications : public NotificationScheduler {
  public:
    // Hands back the caller's own id and keeps nothing, so CancelAll has nothing to do.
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
    // Members are initialised in the order they are declared, so the bundle comes after the fakes
    // it is built from.
    Services bundle{app,   audio,  preferences, dataFolder,    packagedFiles, resources,
                    clock, chance, ads,         notifications, analytics};
};

// A folder of no layouts, removed with the fixture.
class EmptyFolder {
  public:
    EmptyFolder() {
        static std::atomic<int> serial{0};
        // The process id keeps test programs running side by side apart, and the serial keeps
        // fixtures within one process apart: process 4321 makes names ending in 4321_1, then
        // 4321_2.
        path_ = std::filesystem::temp_directory_path() /
                ("quorp_engine_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(path_);
    }
    ~EmptyFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace quorp::engine_test
