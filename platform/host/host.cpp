/*
 * Keeps one app alive between Boot and End, with the engine pointer as the running flag. Boot
 * gives the engine to the callback, then builds the game on it; End takes them down in the order
 * callback, engine, game. Quit is End with a pause before it and a flush after it.
 */
#include "platform/host/host.h"

#include <stdexcept>

#include "platform/host/boot_app.h"

namespace quorp {

Host::Host(const AppDefinition& app, std::function<void(Engine*)> attach)
    : app_(app), attach_(std::move(attach)) {}

Host::~Host() {
    End();
}

void Host::Boot(Services& services, TemplateLibrary& templates) {
    if (running()) throw std::logic_error("the app is already running");
    services_ = &services;
    engine_ = std::make_unique<Engine>(services, templates);
    pauseDelivered_ = false;
    if (attach_) attach_(engine_.get());
    try {
        game_ = BootApp(*engine_, app_);
    } catch (...) {
        // Without this, running() would stay true and a later Boot would be refused.
        End();
        throw;
    }
}

void Host::Pause(bool paused) {
    pauseDelivered_ = paused;
    engine_->Pause(paused);
}

void Host::PostPause(bool paused) {
    engine_->Post([this, paused] { Pause(paused); });
}

Status Host::Quit() {
    if (!running()) return Ok{};
    if (!pauseDelivered_) Pause(true);
    End();
    // End leaves services_ set, so it can still be used here.
    return services_->preferences.Flush();
}

void Host::End() {
    if (!running()) return;
    if (attach_) attach_(nullptr);
    engine_.reset();
    game_.reset();
}

}  // namespace quorp
