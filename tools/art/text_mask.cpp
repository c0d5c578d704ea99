/*
 * Draws strings as 8-bit coverage masks with SDL2_ttf and cairo, and measures where such a mask
 * has ink. Open starts the font library and hands the opened font to the new object, which closes
 * it on destruction. Render takes a string through two SDL surfaces into a cairo one, changing
 * settings on that one shared font as it goes. InkBounds needs no font and reads a mask's bytes
 * directly.
 */
#include "tools/art/text_mask.h"

#include <algorithm>

namespace quorp::art {

Result<std::unique_ptr<TextMasks>> TextMasks::Open(const std::filesystem::path& fontPath) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fontPath, error)) {
        return Fail("font not found: " + fontPath.string() +
                    " (run scripts/setup to install fonts-comfortaa, or pass --font PATH)");
    }
    // TTF_Init is counted: the matching TTF_Quit is in the destructor, or below on failure.
    if (TTF_Init() != 0) return Fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 100);
    if (!font) {
        std::string message = fontPath.string() + ": cannot open the font: " + TTF_GetError();
        TTF_Quit();
        return Fail(message);
    }
    return std::unique_ptr<TextMasks>(new TextMasks(font));
}

TextMasks::~TextMasks() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

Result<SurfacePtr> TextMasks::Render(const std::string& utf8, int pointSize, int outline) const {
    if (TTF_SetFontSize(font_, pointSize) != 0)
        return Fail(std::string("cannot size the font: ") + TTF_GetError());
    TTF_SetFontOutline(font_, outline);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    // The outline belongs to the font, not to the call, so it is reset before the failure check
    // and both paths leave it at 0.
    TTF_SetFontOutline(font_, 0);
    if (!drawn) return Fail("cannot draw \"" + utf8 + "\": " + TTF_GetError());
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, so the coverage is byte 3
    // of each pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return Fail(std::string("cannot convert a text surface: ") + SDL_GetError());

    SurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, rgba->w, rgba->h), cairo_surface_destroy);
    cairo_surface_flush(mask.get());
    unsigned char* data = cairo_image_surface_get_data(mask.get());
    // Cairo pads A8 rows, so the stride can exceed the width and must be used to step between
    // rows.
    const int stride = cairo_image_surface_get_stride(mask.get());
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) data[y * stride + x] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    cairo_surface_mark_dirty(mask.get());
    return mask;
}

Rect InkBounds(cairo_surface_t* mask) {
    cairo_surface_flush(mask);
    const int width = cairo_image_surface_get_width(mask), height = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    // The box starts inside out, and right and bottom are exclusive: a single inked pixel at (3,
    // 5) gives left 3, right 4 and so a width of 1. With no ink, right stays 0 and the blank case
    // below catches it.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (data[y * stride + x] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right <= left) return {};
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
            static_cast<double>(bottom - top)};
}

}  // namespace quorp::art
