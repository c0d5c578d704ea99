#pragma once
// Paints one rounded letter tile into an RGBA image: a raised face over a darker lip, and a
// glyph mask centred on the face. Pure pixel code, so the same inputs give the same bytes.
#include <cstdint>
#include <vector>

#include "game/pack/letter_pictures.h"

namespace quorp::letters {

inline constexpr int kTileSize = 160;

// Antialiased glyph coverage, 0..255 per pixel, row by row.
struct GlyphMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// Straight (not premultiplied) RGBA, 4 bytes per pixel, row by row.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The bounding box of a glyph's ink (its non-zero pixels); right and bottom are exclusive.
struct InkBox {
    int left, top, right, bottom;
    bool empty() const { return right <= left || bottom <= top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

InkBox FindInk(const GlyphMask& glyph);

// The largest glyph ink box that fits on the face with a comfortable margin.
inline constexpr int kMaxGlyphWidth = 112;
inline constexpr int kMaxGlyphHeight = 108;

// The glyph's ink (its non-zero pixels) is centred on the tile's face; an empty mask or none
// paints a bare tile.
RgbaImage PaintTile(TileStyle style, const GlyphMask& glyph);

}  // namespace quorp::letters
