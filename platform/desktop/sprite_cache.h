#pragma once
// Decoded textures uploaded to the renderer, by Texture::id. An upload lives as long as it is
// drawn: whatever a frame did not draw is dropped at its end.
#include <SDL.h>

#include <cstdint>
#include <map>

#include "core/texture.h"
#include "platform/desktop/sdl_handles.h"

namespace quorp {

class SpriteCache {
  public:
    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Null when the texture is empty or the upload failed.
    SDL_Texture* Find(const Texture& texture);
    void EndFrame();
    std::size_t size() const { return uploads_.size(); }

  private:
    struct Upload {
        TextureHandle texture;
        bool used = false;
    };
    SDL_Renderer* renderer_;
    std::map<std::uint64_t, Upload> uploads_;
};

}  // namespace quorp
