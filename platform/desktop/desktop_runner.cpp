/*
 * Drives a run from start-up to its exit code, and lets tests read or steer the drawn frame in
 * canvas coordinates. Reading a pixel converts to renderer output pixels, while clicks and pointer
 * moves convert to window points; the two differ on a high-DPI screen, so they must not be mixed.
 * Clicks are queued, and take effect only when the event queue is next read.
 */
#include "platform/desktop/desktop_runner.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/desktop/desktop_game.h"

namespace quorp {

std::string DefaultDesktopDataFolder() {
    // A relative or empty XDG_DATA_HOME is ignored; with HOME unset or empty too, the result is
    // ./.local/share/quorp, relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/quorp";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/quorp";
}

Result<Rgba> DesktopFrame::PixelAt(Vec2 canvasPoint) const {
    WindowMetrics metrics = window_.metrics();
    Letterbox box = FitCanvas(metrics.outputWidth, metrics.outputHeight);
    PixelBox pixel = CanvasToOutput(box, Rect{canvasPoint, canvasPoint});
    return window_.ReadPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void DesktopFrame::Click(Vec2 canvasPoint) const {
    Vec2 at = CanvasToWindow(window_.metrics(), canvasPoint);
    // The press must be queued before the release, and both carry the same position.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.button.type = type;
        event.button.windowID = SDL_GetWindowID(window_.window());
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(at.y);
        SDL_PushEvent(&event);
    }
}

void DesktopFrame::MovePointer(Vec2 canvasPoint) const {
    Vec2 at = CanvasToWindow(window_.metrics(), canvasPoint);
    SDL_WarpMouseInWindow(window_.window(), static_cast<int>(at.x), static_cast<int>(at.y));
}

void DesktopFrame::Minimise() const {
    SDL_MinimizeWindow(window_.window());
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    event.window.windowID = SDL_GetWindowID(window_.window());
    SDL_PushEvent(&event);
}

int RunDesktop(const LaunchOptions& options, const AppDefinition& app, const DesktopRunExtras& extras) {
    DesktopGame game(options, app, extras);
    // A value from Init is already the exit code, so neither the loop nor Shutdown runs; a failed
    // Loop ends through StopOnError instead of Shutdown.
    if (std::optional<int> ended = game.Init()) return *ended;
    if (Status played = game.Loop(); !played) return game.StopOnError(played.error().message);
    return game.Shutdown();
}

}  // namespace quorp
