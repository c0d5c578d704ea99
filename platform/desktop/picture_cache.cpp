#include "platform/desktop/picture_cache.h"

#include <SDL_image.h>

namespace quorp {

SDL_Texture* PictureCache::Find(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second.get();
    if (missing_.contains(name)) return nullptr;
    std::string reason;
    if (Result<Bytes> bytes = resources_.Load(name)) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        if (TextureHandle texture{IMG_LoadTexture_RW(renderer_, stream, 1)}) {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            return loaded_.emplace(name, std::move(texture)).first->second.get();
        }
        reason = IMG_GetError();
    } else {
        reason = bytes.error().message;
    }
    missing_.insert(name);
    log_("picture '" + name + "' cannot be shown: " + reason);
    return nullptr;
}

}  // namespace quorp
