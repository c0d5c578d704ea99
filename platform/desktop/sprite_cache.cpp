/*
 * Uploads a texture when Find has no entry for its id and returns the stored copy otherwise; the
 * id alone decides, so pixels changed under the same id are not uploaded again. The returned
 * pointer is borrowed. EndFrame drops entries that Find has not marked since the previous
 * EndFrame, so it belongs after the frame's last draw.
 */
#include "platform/desktop/sprite_cache.h"

namespace quorp {

SDL_Texture* SpriteCache::Find(const Texture& texture) {
    if (auto it = uploads_.find(texture.id); it != uploads_.end()) {
        it->second.used = true;
        return it->second.texture.get();
    }
    // Widened before multiplying, so large sizes do not overflow int; 2 x 3 pixels need 24 bytes.
    auto expected = static_cast<std::size_t>(texture.width) * texture.height * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.rgba.size() != expected) return nullptr;
    TextureHandle upload{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           texture.width, texture.height)};
    if (!upload) return nullptr;
    // RGBA32 is R, G, B, A in memory order on any machine, as Texture keeps it.
    SDL_UpdateTexture(upload.get(), nullptr, texture.rgba.data(), texture.width * 4);
    SDL_SetTextureBlendMode(upload.get(), SDL_BLENDMODE_BLEND);
    SDL_Texture* raw = upload.get();
    uploads_.emplace(texture.id, Upload{std::move(upload), true});
    return raw;
}

void SpriteCache::EndFrame() {
    std::erase_if(uploads_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [id, upload] : uploads_) upload.used = false;
}

}  // namespace quorp
