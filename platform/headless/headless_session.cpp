/*
 * Keeps the long-lived services of a run and puts a fresh boot of the app on top of them. Boot
 * gathers layouts, preferences and services in a new Booted and hands them to the host; RunFrame
 * then moves deliveries, ads, engine, clock and reminders on in a fixed order. Quit and Crash
 * leave booted_ in place, so the last preferences can still be read.
 */
#include "platform/headless/headless_session.h"

#include <stdexcept>

#include "platform/host/played_pack.h"

namespace quorp {

HeadlessSession::HeadlessSession(const AppDefinition& app, const HeadlessSettings& settings)
    : app_(app),
      settings_(settings),
      appService_(settings.language),
      resources_(settings.assets, PlayedPackFolder(settings.assets, settings.pack.string())),
      audio_(resources_),
      dataFolder_(settings.dataFolder),
      packagedFiles_(settings.assets, PlayedPackFolder(settings.assets, settings.pack.string())),
      chance_(settings.seed),
      notifications_(clock_),
      host_(app, [this](Engine* engine) {
          ads_.Attach(engine);
          // Loads asked for by an engine that is gone answer nobody.
          if (!engine) packagedFiles_.DropPending();
      }) {
    appService_.SetDebugRequested(settings.debug);
    if (!settings.pack.empty()) packagedFiles_.SetOtherPackName(PackName(settings.pack));
}

// Ended in the body, while the members that the host's callback touches are still alive.
HeadlessSession::~HeadlessSession() {
    host_.End();
}

// booted_ stays set after an end, which tells Ended from NotStarted.
HeadlessSession::State HeadlessSession::state() const {
    if (host_.running()) return State::Running;
    return booted_ ? State::Ended : State::NotStarted;
}

void HeadlessSession::Boot() {
    if (host_.running()) throw std::logic_error("the app is already running");
    auto booted = std::make_unique<Booted>();
    booted->layouts = std::make_unique<AppLayouts>(app_, settings_.assets / "screens");
    // Before anything of the app runs; the last app's preferences stay readable.
    if (Status layouts = booted->layouts->LoadAll(); !layouts) throw PackagingError(layouts.error().message);
    booted_.reset();
    appService_.ClearQuit();
    booted->preferences = std::make_unique<FilePreferences>(settings_.dataFolder / kPreferencesFileName);
    // A failed load is only logged; the boot goes on.
    if (Status loaded = booted->preferences->Load(); !loaded) appService_.Log(loaded.error().message);
    booted->services = std::make_unique<Services>(Services{appService_, audio_, *booted->preferences,
                                                           dataFolder_, packagedFiles_, resources_, clock_,
                                                           chance_, ads_, notifications_, analytics_});
    booted_ = std::move(booted);
    inBackground_ = false;
    lastFrame_ = 0;
    lastTime_ = 0;
    packagedFiles_.DropPending();
    notifications_.AppOpened();
    host_.Boot(*booted_->services, booted_->layouts->templates());
}

Status HeadlessSession::Quit() {
    return host_.Quit();
}

void HeadlessSession::Crash() {
    if (!host_.running()) return;
    // Must come before End, so that nothing done while the engine goes reaches the file.
    booted_->preferences->StopWriting();
    host_.End();
}

Status HeadlessSession::RunFrame() {
    Engine& engine = host_.engine();
    // Delivered before the host's frame, so that the callbacks run in it. The clock moves after
    // it, so code in the frame still reads the time at which the frame began.
    packagedFiles_.DeliverTo(engine);
    ads_.CompleteDueLoads();
    host_.RunFrame(kHeadlessFrameSeconds);
    clock_.Advance(kHeadlessFrameSeconds);
    if (inBackground_) notifications_.ShowDue();
    // Copied before a possible Quit, after which `engine` can no longer be asked.
    lastFrame_ = engine.frameCount();
    lastTime_ = engine.time();
    if (host_.quitRequested()) return Quit();
    return Ok{};
}

void HeadlessSession::GoToBackground() {
    inBackground_ = true;
    host_.PostPause(true);
}

void HeadlessSession::ComeToForeground() {
    inBackground_ = false;
    notifications_.AppOpened();
    host_.PostPause(false);
}

// The clock moves first, since ShowDue measures the reminders against it.
void HeadlessSession::StayAway(double seconds) {
    clock_.Advance(seconds);
    engine().PassSuspendedTime(seconds);
    notifications_.ShowDue();
}

}  // namespace quorp
