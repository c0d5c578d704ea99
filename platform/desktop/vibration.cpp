/*
 * Computes the canvas shake purely from the time since Start, and keeps a list of open controllers
 * that Rumble drives; a newly plugged controller rumbles only after a Refresh.
 */
#include "platform/desktop/vibration.h"

#include <cmath>
#include <numbers>

namespace quorp {

Vec2 CanvasShake::Offset(double now) const {
    double elapsed = now - startedAt_;
    if (startedAt_ < 0 || elapsed < 0 || elapsed >= kDuration) return {};
    double decay = 1 - elapsed / kDuration;
    // The swing fades linearly: 0.01 s in, the sine is at its peak of 1 and decay is about 0.967,
    // giving about 17.4 units.
    return {static_cast<float>(kAmplitude * decay * std::sin(2 * std::numbers::pi * kFrequency * elapsed)),
            0};
}

GameControllers::~GameControllers() {
    for (SDL_GameController* controller : open_) SDL_GameControllerClose(controller);
}

void GameControllers::Refresh() {
    // Everything is closed and the list rebuilt, so controllers that stayed plugged in are not
    // listed twice.
    for (SDL_GameController* controller : open_) SDL_GameControllerClose(controller);
    open_.clear();
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) continue;
        if (SDL_GameController* controller = SDL_GameControllerOpen(index)) open_.push_back(controller);
    }
}

void GameControllers::Rumble() {
    static constexpr Uint32 kMilliseconds = 250;
    for (SDL_GameController* controller : open_) {
        if (SDL_GameControllerHasRumble(controller))
            SDL_GameControllerRumble(controller, 0xC000, 0xC000, kMilliseconds);
    }
}

}  // namespace quorp
