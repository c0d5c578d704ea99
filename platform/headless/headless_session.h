#pragma once
// One headless run: the services that outlive a boot of the app (data folder, clock, chance,
// recordings) and the app now booted on them. Frames are fixed at 1/60 s.
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/headless/headless_app.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_clock.h"
#include "platform/headless/headless_packaged_files.h"
#include "platform/headless/recording_analytics.h"
#include "platform/headless/recording_notifications.h"
#include "platform/headless/scripted_ads.h"
#include "platform/headless/seeded_chance.h"
#include "platform/host/app_definition.h"
#include "platform/host/app_layouts.h"
#include "platform/host/host.h"
#include "services/file_services.h"

namespace quorp {

inline constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

struct HeadlessSettings {
    std::filesystem::path assets;
    std::filesystem::path dataFolder;  // where the save and the preferences are
    std::string language;              // two-letter code or ""
    std::uint32_t seed = 1;
    bool debug = false;            // --debug
    std::filesystem::path pack{};  // a pack of the player's own (--pack); empty: <assets>/pack
};

class HeadlessSession {
  public:
    HeadlessSession(const AppDefinition& app, const HeadlessSettings& settings);
    ~HeadlessSession();

    // Boots the app: every layout loaded and checked, preferences read again from the data folder,
    // a new engine over the layouts, the first template instantiated. Throws PackagingError when a
    // layout is broken.
    void Boot();
    // Ends the app normally, as a phone ends an app: it goes to the background first (unless it is
    // there already), then the engine goes, then the preferences are written.
    Status Quit();
    // Ends the app abruptly: the engine goes and nothing is written.
    void Crash();

    enum class State { NotStarted, Running, Ended };
    State state() const;

    // Runs one frame of 1/60 s; when the app asks to quit in it, ends the app normally. In the
    // background, the reminders that fall due are shown.
    Status RunFrame();

    // The app leaves for the background or comes back (delivered in the next frame); coming back
    // happens through the notification the script named, if any.
    void GoToBackground();
    void ComeToForeground();
    bool inBackground() const { return inBackground_; }
    // In the background, time passes without frames: the local clock and real time move on, and
    // the reminders that fall due meanwhile are shown.
    void StayAway(double seconds);

    // The engine of the running app; only while running.
    Engine& engine() const { return host_.engine(); }
    // The preferences of the app now running or of the last one to end.
    const FilePreferences& preferences() const { return *booted_->preferences; }
    // Frame count and game time of the last frame the app ran.
    std::int64_t lastFrame() const { return lastFrame_; }
    double lastTime() const { return lastTime_; }
    const AppDefinition& app() const { return app_; }

    HeadlessApp& appService() { return appService_; }
    HeadlessAudio& audio() { return audio_; }
    ScriptedAdClient& ads() { return ads_; }
    RecordingNotifications& notifications() { return notifications_; }
    RecordingAnalytics& analytics() { return analytics_; }
    HeadlessClock& clock() { return clock_; }

  private:
    // What one boot reads afresh; it outlives the engine, so that the preferences stay readable.
    struct Booted {
        std::unique_ptr<AppLayouts> layouts;
        std::unique_ptr<FilePreferences> preferences;
        std::unique_ptr<Services> services;
    };

    const AppDefinition& app_;
    HeadlessSettings settings_;
    HeadlessApp appService_;
    FileResources resources_;
    HeadlessAudio audio_;
    FileDataFolder dataFolder_;
    HeadlessPackagedFiles packagedFiles_;
    HeadlessClock clock_;
    SeededChance chance_;
    ScriptedAdClient ads_;
    RecordingNotifications notifications_;
    RecordingAnalytics analytics_;
    std::unique_ptr<Booted> booted_;
    Host host_;  // after the services, which outlive its engine
    bool inBackground_ = false;
    std::int64_t lastFrame_ = 0;
    double lastTime_ = 0;
};

}  // namespace quorp
