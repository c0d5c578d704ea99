/*
 * Turns the list from LetterPictures into PNG files, one tile for each entry. WriteLetterPictures
 * checks the font and the folder, starts SDL_ttf, then for each entry renders the text to a
 * coverage mask, has PaintTile paint it and saves the result. The one open font is shared by all
 * entries, and RenderFittingMask changes its size, so it sets the size anew before each rendering.
 * SDL objects are held by owners that release them on every return path.
 */
#include "tools/letters/write_letters.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <system_error>

#include "game/pack/letter_pictures.h"
#include "tools/letters/tile_painter.h"

namespace quorp::letters {
namespace {

// Point size for ordinary glyphs; wide or tall ones are drawn smaller until they fit.
constexpr int kFontSize = 100;

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// TTF_Init is counted, so every successful Init is paired with one Quit.
class TtfLibrary {
  public:
    // Remembers whether the start succeeded, since a failed TTF_Init must not be matched by a
    // TTF_Quit.
    TtfLibrary() : ok_(TTF_Init() == 0) {}
    ~TtfLibrary() {
        if (ok_) TTF_Quit();
    }
    // A copy would call TTF_Quit a second time for a single TTF_Init.
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_;
};

// Blended text carries its antialiasing in the alpha channel, so alpha alone becomes the mask and
// the white colour is dropped.
Result<GlyphMask> RenderMask(TTF_Font* font, const std::string& text) {
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) return Fail("cannot draw \"" + text + "\": " + TTF_GetError());
    // RGBA32 fixes the byte order as R, G, B, A on any machine, which is why alpha is byte 3 of
    // each pixel below.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return Fail(std::string("cannot convert a glyph surface: ") + SDL_GetError());

    GlyphMask mask{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w * rgba->h))};
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, as a surface row may be longer than w * 4 bytes; the mask
        // itself is packed without gaps.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            mask.coverage[static_cast<std::size_t>(y * rgba->w + x)] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba.get());
    return mask;
}

// Renders at the standard size, shrinking glyphs whose ink would crowd the tile.
Result<GlyphMask> RenderFittingMask(TTF_Font* font, const std::string& text) {
    int size = kFontSize;
    for (;;) {
        if (TTF_SetFontSize(font, size) != 0)
            return Fail(std::string("cannot size the font: ") + TTF_GetError());
        Result<GlyphMask> mask = RenderMask(font, text);
        if (!mask) return mask;
        const InkBox ink = FindInk(*mask);
        if (ink.width() <= kMaxGlyphWidth && ink.height() <= kMaxGlyphHeight) return mask;
        // The tighter side decides. Ink of 140x90 at size 100 gives min(112/140, 108/90) = 0.8, so
        // the next try is at size 80.
        const double scale = std::min(static_cast<double>(kMaxGlyphWidth) / ink.width(),
                                      static_cast<double>(kMaxGlyphHeight) / ink.height());
        // Capping at size - 1 makes the size fall in every round, so the loop ends either with a
        // fit or below size 8.
        size = std::min(size - 1, static_cast<int>(std::floor(size * scale)));
        if (size < 8) return Fail("\"" + text + "\" does not fit on a tile");
    }
}

// The surface borrows the image's pixels instead of copying them, so the image must outlive it;
// freeing the surface leaves them alone. The const_cast is there because SDL takes a mutable
// pointer, though saving only reads.
Status SavePng(const RgbaImage& image, const std::filesystem::path& path) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                          image.width, image.height, 32, image.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface) return Fail(std::string("cannot wrap a tile in a surface: ") + SDL_GetError());
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        return Fail(path.string() + ": cannot write: " + IMG_GetError());
    }
    return Ok{};
}

}  // namespace

Result<int> WriteLetterPictures(const LettersOptions& options) {
    std::error_code error;
    // With the error_code overload, a path that can't be examined gives false instead of throwing,
    // so it ends in the same message as a missing font.
    if (!std::filesystem::is_regular_file(options.fontPath, error)) {
        return Fail("font not found: " + options.fontPath.string() +
                    " (run scripts/setup to install fonts-dejavu-core, or pass --font PATH)");
    }
    const std::filesystem::path folder = options.outDir / kLettersFolder;
    std::filesystem::create_directories(folder, error);
    if (error) return Fail(folder.string() + ": cannot create: " + error.message());

    // Must be declared before the font: locals are destroyed in reverse order, so the font is
    // closed before TTF_Quit runs.
    TtfLibrary ttf;
    if (!ttf.ok()) return Fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    FontPtr font(TTF_OpenFont(options.fontPath.c_str(), kFontSize));
    if (!font) return Fail(options.fontPath.string() + ": cannot open the font: " + TTF_GetError());

    int written = 0;
    for (const LetterPicture& picture : LetterPictures()) {
        // Stays empty for a picture without text, which makes PaintTile paint a bare tile.
        GlyphMask mask;
        if (!picture.text.empty()) {
            QUORP_TRY(rendered, RenderFittingMask(font.get(), picture.text));
            mask = std::move(rendered.value());
        }
        QUORP_TRY(saved, SavePng(PaintTile(picture.style, mask), folder / (picture.name + ".png")));
        ++written;
    }
    return written;
}

}  // namespace quorp::letters
