#pragma once
// Turns SDL events into what the engine understands: presses and releases of the pointer (the left
// mouse button or a finger) in canvas units, typed keys, going to the background and coming back,
// and the request to quit.
#include <SDL.h>

#include <functional>
#include <optional>

#include "engine/component.h"
#include "platform/desktop/letterbox.h"

namespace quorp {

struct InputSink {
    std::function<void(Vec2)> press;
    // Where the pointer let go; nothing when it was over a bar beside the canvas.
    std::function<void(std::optional<Vec2>)> release;
    std::function<void(const KeyPress&)> key;
    std::function<void(bool)> pause;
    std::function<void()> quit;
    std::function<void()> vibrationDevicesChanged;
    std::function<void()> toggleFullscreen;  // F11, or Alt+Enter
};

// The app is in the background while its window is minimised or has lost the focus; the engine
// hears about it once per change, not once per window event.
class BackgroundTracker {
  public:
    // Returns the new background state when it changed.
    std::optional<bool> OnWindowEvent(Uint8 windowEvent);
    // The game brought its window back itself (restored and raised it); returns false when the
    // state changed.
    std::optional<bool> BroughtBack();

  private:
    bool minimised_ = false;
    bool unfocused_ = false;
    bool background_ = false;
};

class DesktopInput {
  public:
    explicit DesktopInput(InputSink sink) : sink_(std::move(sink)) {}
    // `metrics` maps window points onto the canvas for mouse and touch positions.
    void Handle(const SDL_Event& event, const WindowMetrics& metrics);
    // The window was restored and raised by the game: the app is back, whatever window events the
    // window manager sends (or, without one, does not send).
    void BroughtBack();

  private:
    void PressAt(const WindowMetrics& metrics, float windowX, float windowY);

    InputSink sink_;
    BackgroundTracker background_;
};

}  // namespace quorp
