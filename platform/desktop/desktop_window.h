#pragma once
// The game's window: resizable, portrait, high-DPI aware, with a vsynced SDL renderer (or the
// software one where there is no accelerated renderer).
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/sdl_handles.h"
#include "platform/desktop/window_placement.h"

namespace quorp {

inline constexpr int kDefaultWindowWidth = 540;
inline constexpr int kDefaultWindowHeight = 960;

struct Rgba {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba, Rgba) = default;
};

class DesktopWindow {
  public:
    // Needs SDL's video subsystem. Centred at width x height, or where `placement` says.
    static Result<DesktopWindow> Open(const std::string& title, int width, int height,
                                      std::optional<WindowPlacement> placement = std::nullopt);

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    WindowMetrics metrics() const;

    // Reads what has been drawn and not yet shown (call between Render and Present).
    Result<Rgba> ReadPixel(int outputX, int outputY) const;
    Status SaveScreenshot(const std::string& pngPath) const;
    void Present() { SDL_RenderPresent(renderer_.get()); }
    // Between the window and the whole screen (at the desktop's own resolution); back from the full
    // screen, the window has its former place and size.
    void ToggleFullscreen();
    // The picture the desktop shows for the window (its task bar entry, its title bar).
    Status SetIcon(const std::filesystem::path& png);
    // Where the window is and how large; nothing while it is full screen, minimised or maximised,
    // when that is not the place to come back to.
    std::optional<WindowPlacement> placement() const;
    // Every display's bounds on the desktop.
    static std::vector<DisplayBounds> Displays();

  private:
    DesktopWindow(WindowHandle window, RendererHandle renderer)
        : window_(std::move(window)), renderer_(std::move(renderer)) {}
    // The renderer goes before its window.
    WindowHandle window_;
    RendererHandle renderer_;
    // Where the window was before it went full screen, to come back to.
    std::optional<WindowPlacement> windowed_;
};

}  // namespace quorp
