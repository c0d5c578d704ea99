#pragma once
// SDL's libraries for the length of a run, the check that there is a display to draw on, and the
// message box that shows the player an error.
#include <SDL.h>

#include <string>

#include "core/result.h"

namespace quorp {

// SDL_ttf; it needs no display, so a missing font is reported before SDL's own start.
struct FontLibrary {
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    bool ok = false;
};

// SDL's video, events and controllers, and SDL_image.
struct SdlLibraries {
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
    bool ok = false;
};

// Without a display SDL falls back to a driver that draws nowhere: the game would run unseen.
Status CheckDisplay();

// A message box over the window (or on its own when `window` is null); with no display, nothing.
void ShowErrorBox(SDL_Window* window, const std::string& message);

}  // namespace quorp
