/*
 * Each tile is built on a float canvas by laying translucent layers over one another: lip, shaded
 * face, border, then the glyph. Shapes come from a signed distance to a rounded box, which is
 * turned into edge coverage and blended in premultiplied colour. The glyph's ink box is then found
 * and shifted to the centre of the face, and the canvas is converted back to straight RGBA bytes
 * at the end. The layer order matters, since each one covers what lies beneath it.
 */
#include "tools/letters/tile_painter.h"

#include <algorithm>
#include <cmath>

namespace quorp::letters {
namespace {

// Straight colour with channels from 0 to 1; Over multiplies by alpha when it blends.
struct Color {
    float r, g, b, a;
};

constexpr Color Rgb(int hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// The empty styles give lip and letter zero alpha, so even a glyph passed with such a style would
// leave no mark.
struct Palette {
    Color faceTop, faceBottom, border, lip, letter;
    bool raised;  // empty tiles lie flat: no lip
};

// White keys with a navy letter, blue slots with a white letter, gold revealed letters with a dark
// brown one; empty tiles are see-through ghosts of a key and a slot.
Palette PaletteOf(TileStyle style) {
    switch (style) {
        case TileStyle::Key:
            return {Rgb(0xFFFFFF), Rgb(0xE6ECF5), Rgb(0xB8C6DD), Rgb(0x8FA0BF), Rgb(0x1F2F56), true};
        case TileStyle::Slot:
            return {Rgb(0x4A8DEB), Rgb(0x2B63C4), Rgb(0x1E4C9C), Rgb(0x163A7A), Rgb(0xFFFFFF), true};
        case TileStyle::Revealed:
            return {Rgb(0xFFE07A), Rgb(0xF4B41F), Rgb(0xC98A0B), Rgb(0x946205), Rgb(0x4A2C00), true};
        case TileStyle::EmptyKey:
            return {Rgb(0xFFFFFF, 0.30f), Rgb(0xDDE4F0, 0.30f), Rgb(0xFFFFFF, 0.65f),
                    Rgb(0, 0.0f),         Rgb(0, 0.0f),         false};
        case TileStyle::EmptySlot:
            return {Rgb(0x4A8DEB, 0.28f), Rgb(0x2B63C4, 0.28f), Rgb(0x1E4C9C, 0.70f),
                    Rgb(0, 0.0f),         Rgb(0, 0.0f),         false};
    }
    // A style that matches no case gets an all-zero palette, which paints a fully transparent
    // tile.
    return {};
}

// Tile geometry, in pixels: the face sits on a lip that shows below it.
constexpr float kMargin = 4.0f;
constexpr float kLipDepth = 6.0f;
constexpr float kRadius = 26.0f;
constexpr float kBorder = 3.5f;

struct Box {
    float left, top, right, bottom;
};

// The face spans 4 to 156 across and 4 to 150 down; the lip has the same size but sits 6 pixels
// lower, so only its bottom strip shows once the face is drawn over it.
constexpr Box kFace = {kMargin, kMargin, kTileSize - kMargin, kTileSize - kMargin - kLipDepth};
constexpr Box kLip = {kMargin, kMargin + kLipDepth, kTileSize - kMargin, kTileSize - kMargin};

// Signed distance from a pixel centre to a rounded box (negative inside).
float RoundedBoxDistance(const Box& box, float radius, float x, float y) {
    const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    // Folding by abs handles all four corners as one, and qx and qy are measured from the box
    // shrunk by the radius. At the face's centre (80, 77) they are -50 and -47, so the result is
    // -47 - 26 = -73, the distance to the nearest edge, which is the top or bottom.
    const float qx = std::abs(x - cx) - ((box.right - box.left) / 2 - radius);
    const float qy = std::abs(y - cy) - ((box.bottom - box.top) / 2 - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// One pixel of edge antialiasing.
float CoverageAt(float distance) {
    // A pixel centre exactly on the edge gets 0.5; half a pixel inside gives 1 and half a pixel
    // outside gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Premultiplied colour, so layers compose with a plain "over".
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// Takes a straight source and a premultiplied destination; zero coverage leaves the destination
// unchanged. A border of alpha 0.65 over a face of alpha 0.30 gives 0.65 + 0.30 * 0.35 = 0.755.
void Over(Premultiplied& dst, const Color& src, float coverage) {
    const float a = src.a * coverage;
    dst.r = src.r * a + dst.r * (1 - a);
    dst.g = src.g * a + dst.g * (1 - a);
    dst.b = src.b * a + dst.b * (1 - a);
    dst.a = a + dst.a * (1 - a);
}

Color Mix(const Color& top, const Color& bottom, float t) {
    return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
            top.a + (bottom.a - top.a) * t};
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

InkBox FindInk(const GlyphMask& glyph) {
    // The box starts inside out, so the first inked pixel sets all four sides. A mask without ink
    // keeps it that way: a blank 10 by 10 mask gives left 10 and right 0, which empty() reports.
    InkBox ink{glyph.width, glyph.height, 0, 0};
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] == 0) continue;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x + 1);
            ink.bottom = std::max(ink.bottom, y + 1);
        }
    }
    return ink;
}

RgbaImage PaintTile(TileStyle style, const GlyphMask& glyph) {
    const Palette palette = PaletteOf(style);
    std::vector<Premultiplied> canvas(static_cast<std::size_t>(kTileSize * kTileSize));

    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            // Distances are taken at pixel centres, hence the half-pixel shift.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            Premultiplied& pixel = canvas[static_cast<std::size_t>(y * kTileSize + x)];
            if (palette.raised)
                Over(pixel, palette.lip, CoverageAt(RoundedBoxDistance(kLip, kRadius, px, py)));
            const float faceDistance = RoundedBoxDistance(kFace, kRadius, px, py);
            // The clamp holds the gradient at its end colours for pixels above and below the face.
            const float shade = std::clamp((py - kFace.top) / (kFace.bottom - kFace.top), 0.0f, 1.0f);
            Over(pixel, Mix(palette.faceTop, palette.faceBottom, shade), CoverageAt(faceDistance));
            // The border is the band of the face within kBorder of its edge.
            const float inBorder = CoverageAt(faceDistance) * (1 - CoverageAt(faceDistance + kBorder));
            // At distance -2 the two coverages are 1 and 0, giving full border; at -10 both are 1
            // and the border vanishes.
            Over(pixel, palette.border, inBorder);
        }
    }

    const InkBox ink = FindInk(glyph);
    if (!ink.empty()) {
        // Whole-pixel offsets keep the font's own antialiasing intact.
        const int faceCentreX2 = static_cast<int>(kFace.left + kFace.right);
        // Centres are kept doubled to stay in integers until the single halving below. Across, the
        // doubled centre is 160, so ink from 10 to 50 moves by (160 - 60) / 2 = 50 and lands on 60
        // to 100, centred on 80.
        const int faceCentreY2 = static_cast<int>(kFace.top + kFace.bottom);
        const int offsetX = (faceCentreX2 - (ink.left + ink.right)) / 2;
        const int offsetY = (faceCentreY2 - (ink.top + ink.bottom)) / 2;
        for (int y = ink.top; y < ink.bottom; ++y) {
            for (int x = ink.left; x < ink.right; ++x) {
                const int tx = x + offsetX, ty = y + offsetY;
                // Ink larger than the tile is clipped here instead of writing outside the canvas.
                if (tx < 0 || ty < 0 || tx >= kTileSize || ty >= kTileSize) continue;
                const float coverage =
                    static_cast<float>(glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)]) /
                    255.0f;
                Over(canvas[static_cast<std::size_t>(ty * kTileSize + tx)], palette.letter, coverage);
            }
        }
    }

    RgbaImage image{kTileSize, kTileSize, std::vector<std::uint8_t>(canvas.size() * 4)};
    for (std::size_t i = 0; i < canvas.size(); ++i) {
        const Premultiplied& p = canvas[i];
        // Undoing the premultiplication needs a division by alpha; fully transparent pixels divide
        // by 1 instead, which leaves their colour at zero.
        const float a = p.a > 0 ? p.a : 1.0f;
        image.pixels[i * 4 + 0] = ToByte(p.r / a);
        image.pixels[i * 4 + 1] = ToByte(p.g / a);
        image.pixels[i * 4 + 2] = ToByte(p.b / a);
        image.pixels[i * 4 + 3] = ToByte(p.a);
    }
    return image;
}

}  // namespace quorp::letters
