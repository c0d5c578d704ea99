/*
 * Creates the window and its renderer as a pair, reports where and how large they are, and copies
 * drawn pixels back out. Open is the way in, since the constructor is private: it hands over both
 * handles or fails with SDL's reason. Positions and sizes of the window are in desktop units,
 * while pixel reads and screenshots use the renderer's output size. The full-screen switch relies
 * on placement() to remember where to return.
 */
#include "platform/desktop/desktop_window.h"

#include <SDL_image.h>

namespace quorp {

Result<DesktopWindow> DesktopWindow::Open(const std::string& title, int width, int height,
                                          std::optional<WindowPlacement> placement) {
    const int x = placement ? placement->x : SDL_WINDOWPOS_CENTERED;
    const int y = placement ? placement->y : SDL_WINDOWPOS_CENTERED;
    if (placement) {
        width = placement->width;
        height = placement->height;
    }
    WindowHandle window{SDL_CreateWindow(title.c_str(), x, y, width, height,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)};
    if (!window) return Fail(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), kLeastWindowWidth, kLeastWindowHeight);
    RendererHandle renderer{
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)};
    // The software renderer is asked for without the vsync flag, so presenting a frame may not
    // wait for the display there.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) return Fail(std::string("cannot create a renderer: ") + SDL_GetError());
    // SDL reads this hint when a texture is created, so it has to be set before the first texture
    // is made from this renderer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    return DesktopWindow(std::move(window), std::move(renderer));
}

void DesktopWindow::ToggleFullscreen() {
    // The desktop full-screen flag includes the plain full-screen bit, so this test is true in
    // either mode.
    const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!fullscreen) {
        // Must come before the switch, as placement() gives nothing once the window is full
        // screen. For a maximised window it is empty already, and the way back then leaves size
        // and position to the system.
        windowed_ = placement();
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_.get(), 0);
    // A window manager puts the window back where it was; without one, it would keep the whole
    // screen's size, so the window goes back itself.
    if (windowed_ && placement() != windowed_) {
        SDL_SetWindowSize(window_.get(), windowed_->width, windowed_->height);
        SDL_SetWindowPosition(window_.get(), windowed_->x, windowed_->y);
    }
}

Status DesktopWindow::SetIcon(const std::filesystem::path& png) {
    SurfaceHandle icon{IMG_Load(png.c_str())};
    if (!icon) return Fail("the window's icon " + png.string() + " does not load: " + IMG_GetError());
    SDL_SetWindowIcon(window_.get(), icon.get());
    return Ok{};
}

std::optional<WindowPlacement> DesktopWindow::placement() const {
    constexpr Uint32 kElsewhere =
        SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED;
    if ((SDL_GetWindowFlags(window_.get()) & kElsewhere) != 0) return std::nullopt;
    WindowPlacement placed;
    SDL_GetWindowPosition(window_.get(), &placed.x, &placed.y);
    SDL_GetWindowSize(window_.get(), &placed.width, &placed.height);
    return placed;
}

std::vector<DisplayBounds> DesktopWindow::Displays() {
    std::vector<DisplayBounds> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        // A display whose bounds cannot be read is left out, so an index in the result need not be
        // SDL's display index.
        if (SDL_GetDisplayBounds(i, &bounds) == 0)
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return displays;
}

WindowMetrics DesktopWindow::metrics() const {
    WindowMetrics m;
    // On a screen with two pixels per point, a 540 x 960 window has an output of 1080 x 1920.
    SDL_GetWindowSize(window_.get(), &m.windowWidth, &m.windowHeight);
    SDL_GetRendererOutputSize(renderer_.get(), &m.outputWidth, &m.outputHeight);
    return m;
}

Result<Rgba> DesktopWindow::ReadPixel(int outputX, int outputY) const {
    Rgba pixel;
    SDL_Rect one{outputX, outputY, 1, 1};
    // RGBA32 fixes the order of the bytes, whatever the machine's endianness, so they land in r,
    // g, b and a. The 4 is the length in bytes of a row of one pixel.
    if (SDL_RenderReadPixels(renderer_.get(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4) != 0) {
        return Fail(std::string("cannot read the pixel: ") + SDL_GetError());
    }
    return pixel;
}

Status DesktopWindow::SaveScreenshot(const std::string& pngPath) const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!surface) return Fail(std::string("cannot make the screenshot: ") + SDL_GetError());
    // The surface's own pitch is passed because its rows may be longer than width x 4 bytes. A
    // failed read skips the save, so no file is written from an unfilled surface.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0 ||
        IMG_SavePNG(surface.get(), pngPath.c_str()) != 0) {
        return Fail("cannot save the screenshot " + pngPath + ": " + SDL_GetError());
    }
    return Ok{};
}

}  // namespace quorp
