/*
 * One stateless deleter serves all the handle types: the pointer's type picks the overload, and
 * std::unique_ptr skips the call for null.
 */
#pragma once
// Owning handles for SDL objects, freed with their SDL destroy functions.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace quorp {

// Owners must mind the order: SDL frees a renderer's textures along with it, so texture handles go
// before their renderer, and fonts before TTF_Quit.
struct SdlDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontHandle = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace quorp
