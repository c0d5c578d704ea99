#include "platform/headless/headless_session.h"

#include "platform/host/boot_app.h"

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/template.h"
#include "services/services.h"

namespace quorp {

HeadlessSession::HeadlessSession(const AppDefinition& app, const HeadlessSettings& settings)
    : app_(app),
      settings_(settings),
      appService_(settings.language),
      resources_(settings.assets),
      audio_(resources_),
      dataFolder_(settings.dataFolder),
      packagedFiles_(settings.assets),
      chance_(settings.seed),
      notifications_(clock_) {
    appService_.SetDebugRequested(settings.debug);
}

HeadlessSession::~HeadlessSession() {
    if (state_ == State::Running) EndApp();
}

void HeadlessSession::Boot() {
    if (state_ == State::Running) throw std::logic_error("the app is already running");
    auto booted = std::make_unique<Booted>();
    RegisterEngineComponents(booted->registry);
    if (app_.registerComponents) app_.registerComponents(booted->registry);
    booted->templates = std::make_unique<TemplateLibrary>(settings_.assets / "screens", booted->registry);
    // Before anything of the app runs; the last app's preferences stay readable.
    if (Status layouts = booted->templates->LoadAll(); !layouts)
        throw PackagingError(layouts.error().message);
    booted_.reset();
    appService_.ClearQuit();
    booted->preferences = std::make_unique<FilePreferences>(settings_.dataFolder / kPreferencesFileName);
    if (Status loaded = booted->preferences->Load(); !loaded) appService_.Log(loaded.error().message);
    booted->services = std::make_unique<Services>(Services{appService_, audio_, *booted->preferences,
                                                           dataFolder_, packagedFiles_, resources_, clock_,
                                                           chance_, ads_, notifications_, analytics_});
    booted->engine = std::make_unique<Engine>(*booted->services, *booted->templates);
    booted_ = std::move(booted);
    state_ = State::Running;
    inBackground_ = false;
    pauseDelivered_ = false;
    lastFrame_ = 0;
    lastTime_ = 0;
    ads_.Attach(booted_->engine.get());
    packagedFiles_.DropPending();
    notifications_.AppOpened();
    try {
        booted_->game = BootApp(*booted_->engine, app_);
    } catch (...) {
        EndApp();
        throw;
    }
}

void HeadlessSession::EndApp() {
    ads_.Attach(nullptr);
    booted_->engine.reset();
    packagedFiles_.DropPending();
    state_ = State::Ended;
}

Status HeadlessSession::Quit() {
    if (state_ != State::Running) return Ok{};
    if (!pauseDelivered_) Pause(true);
    EndApp();
    return booted_->preferences->Flush();
}

void HeadlessSession::Crash() {
    if (state_ != State::Running) return;
    booted_->preferences->StopWriting();
    EndApp();
}

Status HeadlessSession::RunFrame() {
    Engine& engine = *booted_->engine;
    packagedFiles_.DeliverTo(engine);
    ads_.CompleteDueLoads();
    engine.RunFrame(kHeadlessFrameSeconds);
    clock_.Advance(kHeadlessFrameSeconds);
    if (inBackground_) notifications_.ShowDue();
    lastFrame_ = engine.frameCount();
    lastTime_ = engine.time();
    if (appService_.quitRequested()) return Quit();
    return Ok{};
}

void HeadlessSession::GoToBackground() {
    inBackground_ = true;
    engine().Post([this] { Pause(true); });
}

void HeadlessSession::ComeToForeground() {
    inBackground_ = false;
    notifications_.AppOpened();
    engine().Post([this] { Pause(false); });
}

void HeadlessSession::Pause(bool paused) {
    pauseDelivered_ = paused;
    engine().Pause(paused);
}

void HeadlessSession::StayAway(double seconds) {
    clock_.Advance(seconds);
    engine().PassSuspendedTime(seconds);
    notifications_.ShowDue();
}

}  // namespace quorp
