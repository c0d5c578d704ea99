#pragma once
// Vibration on the desktop: a short shake of the canvas, and a rumble on every game controller
// that has one.
#include <SDL.h>

#include <vector>

#include "engine/geometry.h"

namespace quorp {

// A decaying side-to-side shake.
class CanvasShake {
  public:
    static constexpr double kDuration = 0.3;  // seconds
    static constexpr float kAmplitude = 18;   // canvas units at the start
    static constexpr double kFrequency = 25;  // swings per second

    void Start(double now) { startedAt_ = now; }
    // How far the canvas is moved at `now`; zero once the shake is over.
    Vec2 Offset(double now) const;
    // Whether the canvas is off its place at `now`, or about to swing.
    bool Moving(double now) const { return startedAt_ >= 0 && now - startedAt_ < kDuration; }

  private:
    double startedAt_ = -1;
};

class GameControllers {
  public:
    GameControllers() = default;
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Opens the controllers plugged in now and closes the ones gone.
    void Refresh();
    void Rumble();

  private:
    std::vector<SDL_GameController*> open_;
};

}  // namespace quorp
