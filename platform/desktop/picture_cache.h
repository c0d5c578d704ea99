#pragma once
// Pictures by resource name, decoded once (PNG or JPEG through SDL_image) and kept for the run.
// A picture that is missing, cannot be decoded or claims a size over the picture limits shows
// nothing and is logged once. Pictures decoded ahead on a worker are only uploaded here.
#include <SDL.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/desktop/pictures_decoded_ahead.h"
#include "platform/desktop/sdl_handles.h"
#include "services/storage.h"

namespace quorp {

class PictureCache {
  public:
    // `ahead`, when given, must outlive the cache.
    PictureCache(SDL_Renderer* renderer, const Resources& resources,
                 std::function<void(const std::string&)> log, PicturesDecodedAhead* ahead = nullptr)
        : renderer_(renderer), resources_(resources), log_(std::move(log)), ahead_(ahead) {}

    // Null when the picture cannot be shown.
    SDL_Texture* Find(const std::string& name);

  private:
    Result<TextureHandle> Load(const std::string& name) const;

    SDL_Renderer* renderer_;
    const Resources& resources_;
    std::function<void(const std::string&)> log_;
    PicturesDecodedAhead* ahead_;
    std::map<std::string, TextureHandle, std::less<>> loaded_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace quorp
