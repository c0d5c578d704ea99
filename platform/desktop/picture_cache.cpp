/*
 * Remembers both the textures it made and the names that failed, so a name is loaded at most once.
 * Load prefers a surface decoded ahead and otherwise decodes on the spot before uploading.
 */
#include "platform/desktop/picture_cache.h"

#include "platform/desktop/picture_decoding.h"

namespace quorp {

SDL_Texture* PictureCache::Find(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second.get();
    if (missing_.contains(name)) return nullptr;
    Result<TextureHandle> texture = Load(name);
    if (texture) {
        SDL_SetTextureBlendMode(texture->get(), SDL_BLENDMODE_BLEND);
        return loaded_.emplace(name, std::move(*texture)).first->second.get();
    }
    // Failure is final for this cache: asking again every frame neither retries nor logs.
    missing_.insert(name);
    log_("picture '" + name + "' cannot be shown: " + texture.error().message);
    return nullptr;
}

Result<TextureHandle> PictureCache::Load(const std::string& name) const {
    // Null also covers a picture that failed ahead; decoding it again below yields the error to
    // report.
    SurfaceHandle surface = ahead_ ? ahead_->Take(name) : nullptr;
    if (!surface) {
        Result<SurfaceHandle> decoded = DecodePicture(resources_, name);
        if (!decoded) return decoded.error();
        surface = std::move(*decoded);
    }
    TextureHandle texture{SDL_CreateTextureFromSurface(renderer_, surface.get())};
    if (!texture) return Fail(SDL_GetError());
    return texture;
}

}  // namespace quorp
