#pragma once
// The app on the services a backend supplies: its boot, its frames, its trips to the background and
// its end, in the game's order. A backend drives it one frame at a time from its own loop.
#include <functional>
#include <memory>

#include "core/result.h"
#include "engine/engine.h"
#include "platform/host/app_definition.h"
#include "services/services.h"

namespace quorp {

class Host {
  public:
    // `attach` is told of the engine once it is made (before the first screen is made) and of
    // nullptr before it goes: the backend's workers and renderer reach the engine through it.
    explicit Host(const AppDefinition& app, std::function<void(Engine*)> attach = {});
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    // Makes an engine over the services and layouts, which outlive it, and makes the app's first
    // screen. An error escaping the first screen ends the app and is passed on.
    void Boot(Services& services, TemplateLibrary& templates);
    bool running() const { return engine_ != nullptr; }
    // Only while running.
    Engine& engine() const { return *engine_; }

    // One frame of `seconds` of game time.
    void RunFrame(double seconds) { engine_->RunFrame(seconds); }
    // Whether the app asked to end (its quit button).
    bool quitRequested() const { return running() && services_->app.quitRequested(); }

    // Tells the app now that it goes to the background or comes back.
    void Pause(bool paused);
    // The same, delivered at the start of the next frame, as the system's events are.
    void PostPause(bool paused);
    bool inBackgroundAsTold() const { return pauseDelivered_; }

    // Ends the app as a phone ends one: it goes to the background first (unless it is there already,
    // where the game saves its board), then the engine goes, then the preferences are written. An
    // error escaping the app's pause is passed on with the app still running.
    Status Quit();
    // The engine goes and nothing is written: what a crash leaves, or what follows an error.
    void End();

  private:
    const AppDefinition& app_;
    std::function<void(Engine*)> attach_;
    Services* services_ = nullptr;  // of the last boot
    std::shared_ptr<Game> game_;    // the app's model, which outlives the engine that hands it on
    std::unique_ptr<Engine> engine_;
    bool pauseDelivered_ = false;  // the app has been told it is in the background
};

}  // namespace quorp
