#pragma once
// Text of the pictures (the logo, the other games' words) as antialiased coverage masks drawn by
// SDL2_ttf from one font file, so the look does not depend on the fonts a machine has configured.
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/result.h"
#include "tools/art/canvas.h"

namespace quorp::art {

// From Debian's fonts-comfortaa.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

class TextMasks {
  public:
    static Result<std::unique_ptr<TextMasks>> Open(const std::filesystem::path& fontPath);
    ~TextMasks();
    TextMasks(const TextMasks&) = delete;
    TextMasks& operator=(const TextMasks&) = delete;

    // An A8 surface of `utf8` at `pointSize`; with an outline, the glyphs grown by that many pixels
    // (the mask is then 2 * outline larger each way, the glyphs at the same place plus outline).
    Result<SurfacePtr> Render(const std::string& utf8, int pointSize, int outline = 0) const;

  private:
    explicit TextMasks(TTF_Font* font) : font_(font) {}
    TTF_Font* font_;
};

// The box of a mask's non-zero pixels (its ink), or an empty rect for a blank mask.
Rect InkBounds(cairo_surface_t* mask);

}  // namespace quorp::art
