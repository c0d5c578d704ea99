/*
 * Turns a label into a texture once and reuses it while frames keep asking for it. On a miss, Find
 * gets an open font from FontOf, renders to a surface, uploads that and stores the texture under a
 * key that owns its text. The returned pointer is borrowed: EndFrame destroys renderings not asked
 * for since the previous EndFrame, while fonts stay open as long as the cache.
 */
#include "platform/desktop/text_cache.h"

namespace quorp {

Status CheckFont(const std::string& path) {
    FontHandle font{TTF_OpenFont(path.c_str(), 12)};
    if (!font) {
        return Fail("the font " + path + " is missing (" + TTF_GetError() +
                    "); install it with scripts/setup (Debian package fonts-dejavu-core)");
    }
    return Ok{};
}

std::size_t TextCache::KeyHash::operator()(const KeyView& key) const {
    std::size_t hash = std::hash<std::string_view>{}(key.text);
    for (int part : {key.face, key.pixelSize, key.wrapWidth, key.align, static_cast<int>(key.color)}) {
        // The running hash feeds into each step, so the same numbers in other fields tend to hash
        // apart; KeyEqual settles collisions.
        hash ^= static_cast<std::size_t>(part) + 0x9e3779b97f4a7c15u + (hash << 6) + (hash >> 2);
    }
    return hash;
}

TTF_Font* TextCache::FontOf(FontFace face, int pixelSize) {
    // A failed open leaves this entry null, so the next call for the same face and size tries
    // again.
    auto& font = fonts_[{face, pixelSize}];
    if (font) return font.get();
    // Once one display size has failed, sizes not yet open go straight to the text font.
    if (face == FontFace::Display && !displayMissing_) {
        font.reset(TTF_OpenFont(files_.display.c_str(), pixelSize));
        if (font) return font.get();
        displayMissing_ = true;
        if (log_) {
            log_("the display font " + files_.display + " is missing (" + TTF_GetError() + "); titles use " +
                 files_.text + " in bold (install fonts-comfortaa with scripts/setup)");
        }
    }
    font.reset(TTF_OpenFont(files_.text.c_str(), pixelSize));
    if (font && face == FontFace::Display) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    return font.get();
}

RenderedText TextCache::Find(const std::string& text, FontFace face, int pixelSize, int wrapWidth,
                             TextAlign align, SDL_Color color) {
    if (text.empty() || pixelSize <= 0) return {};
    // One byte per channel, red highest: 255, 128, 0, 255 gives 0xFF8000FF.
    std::uint32_t packedColor = (std::uint32_t{color.r} << 24) | (color.g << 16) | (color.b << 8) | color.a;
    const KeyView key{text,      static_cast<int>(face),  pixelSize,
                      wrapWidth, static_cast<int>(align), packedColor};
    if (auto it = rendered_.find(key); it != rendered_.end()) {
        it->second.used = true;
        return {it->second.texture.get(), it->second.width, it->second.height};
    }
    TTF_Font* font = FontOf(face, pixelSize);
    if (!font) return {};
    static constexpr int kWrappedAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                            TTF_WRAPPED_ALIGN_RIGHT};
    // The table is indexed by TextAlign's numeric value, so its order must match the enum.
    // Alignment is state of the shared font and is therefore set before each rendering.
    TTF_SetFontWrappedAlign(font, kWrappedAlign[static_cast<int>(align)]);
    SurfaceHandle surface{
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(wrapWidth))};
    if (!surface) return {};
    TextureHandle texture{SDL_CreateTextureFromSurface(renderer_, surface.get())};
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    Entry& entry = rendered_[Key{text, key.face, key.pixelSize, key.wrapWidth, key.align, key.color}];
    entry = Entry{std::move(texture), surface->w, surface->h, true};
    return {entry.texture.get(), entry.width, entry.height};
}

void TextCache::EndFrame() {
    std::erase_if(rendered_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, entry] : rendered_) entry.used = false;
}

}  // namespace quorp
