#include "platform/desktop/picture_cache.h"

#include <SDL_image.h>

#include "platform/picture_header.h"

namespace quorp {

SDL_Texture* PictureCache::Find(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second.get();
    if (missing_.contains(name)) return nullptr;
    Result<TextureHandle> texture = Load(name);
    if (texture) {
        SDL_SetTextureBlendMode(texture->get(), SDL_BLENDMODE_BLEND);
        return loaded_.emplace(name, std::move(*texture)).first->second.get();
    }
    missing_.insert(name);
    log_("picture '" + name + "' cannot be shown: " + texture.error().message);
    return nullptr;
}

Result<TextureHandle> PictureCache::Load(const std::string& name) const {
    Result<Bytes> bytes = resources_.Load(name);
    if (!bytes) return bytes.error();
    if (bytes->size() > kMaxPictureBytes) return Fail(std::to_string(bytes->size()) + " bytes is too large");
    // The size the header claims is checked before SDL_image allocates for it, and only the format
    // found there is decoded, so no other loader of SDL_image ever sees the bytes.
    Result<PictureHeader> header = ReadPictureHeader(*bytes);
    if (!header) return header.error();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    const char* type = header->format == PictureFormat::Png ? "PNG" : "JPG";
    TextureHandle texture{IMG_LoadTextureTyped_RW(renderer_, stream, 1, type)};
    if (!texture) return Fail(IMG_GetError());
    return texture;
}

}  // namespace quorp
