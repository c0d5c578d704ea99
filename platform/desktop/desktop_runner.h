#pragma once
// Runs an app in a desktop window: SDL2 window and renderer, input, audio and the file-backed
// services, at up to 60 frames per second with the real time between frames (at most 0.1 s) while
// anything moves; a still game draws nothing until an event or a worker's post comes, and its next
// frame is one step after the last.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/pointer_cursor.h"
#include "platform/desktop/text_cache.h"
#include "platform/host/app_definition.h"

namespace quorp {

// A frame that has been drawn, as tests and tools see it: about to be shown (afterFrame), or shown
// and still on screen (whileStill).
class DesktopFrame {
  public:
    DesktopFrame(Engine& engine, DesktopWindow& window, const PointerCursor& cursor)
        : engine_(engine), window_(window), cursor_(cursor) {}

    Engine& engine() const { return engine_; }
    std::int64_t number() const { return engine_.frameCount(); }
    Status SaveScreenshot(const std::string& pngPath) const { return window_.SaveScreenshot(pngPath); }
    // The colour drawn at a canvas point.
    Result<Rgba> PixelAt(Vec2 canvasPoint) const;
    // The colour drawn at a pixel of the window's output, on the canvas or beside it.
    Result<Rgba> PixelAtOutput(int x, int y) const { return window_.ReadPixel(x, y); }
    // Queues a left click at a canvas point, as the mouse would deliver it to the window.
    void Click(Vec2 canvasPoint) const;
    // Minimises the window, and queues the event a window manager sends for it (Xvfb has none).
    void Minimise() const;
    // Moves the mouse pointer to a canvas point, as the player would.
    void MovePointer(Vec2 canvasPoint) const;
    bool showsHandCursor() const { return cursor_.showsHand(); }
    SDL_Window* window() const { return window_.window(); }

  private:
    Engine& engine_;
    DesktopWindow& window_;
    const PointerCursor& cursor_;
};

struct DesktopRunExtras {
    std::string fontPath = kDesktopFontPath;
    // Titles and buttons; when it does not open, they use the font above, with a log line.
    std::string displayFontPath = kDesktopDisplayFontPath;
    int windowWidth = kDefaultWindowWidth;
    int windowHeight = kDefaultWindowHeight;
    // After each frame is drawn and before it is shown; returning false quits normally. A run with
    // this hook and no whileStill draws every frame, as a hook that drives the game by frames needs.
    std::function<bool(DesktopFrame&)> afterFrame;
    // While nothing moves the loop draws nothing; this is called with the frame last shown before
    // each of its waits for an event (a tenth of a second at most). Returning false quits normally.
    std::function<bool(DesktopFrame&)> whileStill;
    // Where the debug log goes; standard error when unset. It is given one line at a time, also by
    // the workers.
    std::function<void(const std::string&)> log;
    // Shows the player the error that stops or prevents the game; a message box when unset (none
    // without a display).
    std::function<void(const std::string&)> showError;
    // How much faster than real time the reminders fall due (a test's way to shorten the wait).
    double reminderTimeScale = 1;
};

// The data folder when --data-dir is not given: $XDG_DATA_HOME/quorp, else ~/.local/share/quorp.
std::string DefaultDesktopDataFolder();

// Returns the process exit code; start-up failures, a failed check of the app's assets among them,
// are explained on standard error and shown (status 1). A broken layout, or an error escaping
// start-up or a frame, is logged and shown, the preferences are written, and the run ends with 1. A
// start on a data folder that a game holds raises that game's window and ends with 0.
int RunDesktop(const LaunchOptions& options, const AppDefinition& app, const DesktopRunExtras& extras = {});

}  // namespace quorp
