/*
 * Ties the start and stop of SDL's libraries to the lifetime of two objects, and uses the name of
 * SDL's current video driver to decide whether a window or a message box could be seen.
 */
#include "platform/desktop/sdl_libraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string_view>

namespace quorp {
namespace {

// SDL's drivers that draw nowhere, which it falls back to without a display.
bool DrawsNowhere() {
    // SDL returns null while video is not started, and a string_view must not be built from null.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

FontLibrary::FontLibrary() : ok(TTF_Init() == 0) {}

FontLibrary::~FontLibrary() {
    if (ok) TTF_Quit();
}

SdlLibraries::SdlLibraries() : ok(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0) {
    if (ok) IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    SDL_Quit();
}

Status CheckDisplay() {
    // A driver named in SDL_VIDEODRIVER passes, even one that draws nowhere, so an unseen run can
    // still be asked for.
    const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!chosen && DrawsNowhere()) {
        return Fail(
            "there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set). "
            "Start Quorp from a desktop session, or run it with --headless --script FILE.");
    }
    return Ok{};
}

void ShowErrorBox(SDL_Window* window, const std::string& message) {
    if (DrawsNowhere()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorp", message.c_str(), window);
}

}  // namespace quorp
