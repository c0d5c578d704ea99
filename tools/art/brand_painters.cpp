/*
 * Paints the brand pictures: the blue background, the outlined logo and the tiles for the other
 * games. The background is written straight into the surface's pixels and then decorated through
 * cairo, so it replaces whatever the canvas held and has to come first. The logo and the tile
 * words share one method: render the word plain and with an outline, place both by the outlined
 * ink, then paint the rim and the letters over it. A failed render or emoji ends the painter with
 * its error.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/art/painters.h"
#include "tools/art/raised.h"
#include "tools/art/shapes.h"

namespace quorp::art {
namespace {

// The deep blue, lighter towards the bottom, with a soft glow behind the top half where titles and
// pictures sit. Computed per pixel and dithered, so the long gradient shows no bands.
void PaintSkyGradient(const Canvas& canvas) {
    constexpr Rgba top = Hex(0x1B2A49), bottom = Hex(0x2F5A96), glow = Hex(0x5C8CE6);
    // Holds each of 0 to 15 once, so every 4 by 4 block of pixels gets 16 evenly spread rounding
    // thresholds.
    constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    cairo_surface_t* surface = canvas.surface();
    // Cairo requires a flush before its pixels are touched directly, and cairo_surface_mark_dirty
    // afterwards, so that it does not go on using stale contents.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const double w = canvas.width(), h = canvas.height();
    const double glowX = w / 2, glowY = h * 0.3, glowRadius = w * 0.95;
    for (int y = 0; y < canvas.height(); ++y) {
        // The stride counts bytes, so the row is found on the byte pointer before the cast to
        // 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const double t = y / (h - 1);
        for (int x = 0; x < canvas.width(); ++x) {
            const double distance = std::hypot(x - glowX, y - glowY) / glowRadius;
            // The glow is strongest at its centre, a 0.28 share of the glow colour, and falls in a
            // straight line to nothing at glowRadius; halfway out it is 0.14.
            const double g = 0.28 * std::clamp(1 - distance, 0.0, 1.0);
            // Ranges from 1/32 to 31/32. A channel value of 100.25 becomes 101 only where the
            // threshold is at least 0.75, in 4 pixels of 16, so the block averages 100.25.
            const double threshold = (kBayer[y % 4][x % 4] + 0.5) / 16;
            auto channel = [&](double from, double to, double lit) {
                const double base = from + (to - from) * t;
                const double value = (base + (lit - base) * g) * 255;
                return static_cast<std::uint32_t>(std::clamp(std::floor(value + threshold), 0.0, 255.0));
            };
            // ARGB32 holds premultiplied colour; with alpha at 255 the channels can be stored as
            // they are.
            row[x] = 0xFF000000u | channel(top.r, bottom.r, glow.r) << 16 |
                     channel(top.g, bottom.g, glow.g) << 8 | channel(top.b, bottom.b, glow.b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Paints `mask` (an A8 surface) at (x, y) in `color`.
void PaintMask(cairo_t* cr, cairo_surface_t* mask, double x, double y, const Rgba& color) {
    SetColor(cr, color);
    cairo_mask_surface(cr, mask, x, y);
}

}  // namespace

// The emoji name is handed to tools.emoji.Draw as it stands, so it has to be one the drawer knows.
GameTile TileOf(OtherGame game) {
    switch (game) {
        case OtherGame::Words:
            return {"books", Hex(0x9D74FF), Hex(0x5A37C8)};
        case OtherGame::Puzzle:
            return {"puzzle-piece", Hex(0x5CC8FF), Hex(0x2373D9)};
        case OtherGame::Colours:
            return {"artist-palette", Hex(0xFF8FB1), Hex(0xE0456F)};
    }
    return {};
}

void PaintBackground(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    PaintSkyGradient(canvas);

    // Faint large rings and small sparkles, scattered the same way every time.
    Scatter scatter;
    // Each disc is filled on its own, so overlaps come out slightly brighter. These discs and the
    // sparkles below draw from one scatter, four numbers apiece, so changing the count here moves
    // all the sparkles too.
    for (int i = 0; i < 9; ++i) {
        const double x = scatter.Next() * w, y = scatter.Next() * h, radius = 110 + scatter.Next() * 190;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
        SetColor(cr, Hex(0xFFFFFF, 0.015 + scatter.Next() * 0.02));
        cairo_fill(cr);
    }
    for (int i = 0; i < 46; ++i) {
        const double x = scatter.Next() * w, y = scatter.Next() * h, radius = 7 + scatter.Next() * 14;
        SparklePath(cr, x, y, radius);
        SetColor(cr, Hex(0xFFFFFF, 0.06 + scatter.Next() * 0.10));
        cairo_fill(cr);
    }
}

Status PaintLogo(const Canvas& canvas, const ArtTools& tools) {
    cairo_t* cr = canvas.cr();
    constexpr int size = 200, outline = 14;
    QUORP_TRY(fill, tools.text.Render("Quorp", size));
    QUORP_TRY(rim, tools.text.Render("Quorp", size, outline));

    // Centre the ink of the outlined word, leaving room at the top right for the star.
    const Rect ink = InkBounds(rim->get());
    // Shifted 20 left and 10 down from the true centre to make the star's room.
    const double x = std::round((canvas.width() - ink.w) / 2 - ink.x - 20);
    const double y = std::round((canvas.height() - ink.h) / 2 - ink.y + 10);

    SurfacePtr shadow(cairo_image_surface_create(CAIRO_FORMAT_A8, canvas.width(), canvas.height()),
                      cairo_surface_destroy);
    {
        // The context lives in a block of its own so that it is finished with the shadow before
        // the blur works on its pixels.
        ContextPtr c(cairo_create(shadow.get()), cairo_destroy);
        cairo_set_source_rgba(c.get(), 0, 0, 0, 1);
        cairo_mask_surface(c.get(), rim->get(), x, y + 12);
    }
    BoxBlur(shadow.get(), 5);
    // The shadow mask is as large as the canvas and already holds the word's position and its drop
    // of 12, hence the offset of zero.
    PaintMask(cr, shadow.get(), 0, 0, kShadow);
    PaintMask(cr, rim->get(), x, y, Hex(0x12203F));

    // Runs over the height of the outlined ink. Above the 0.15 stop and below the 0.85 stop the
    // colour stays flat; with ink 200 high it blends between 30 and 170 pixels down.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y + ink.y, 0, y + ink.y + ink.h);
    cairo_pattern_add_color_stop_rgb(gradient, 0.15, 1.0, 0.89, 0.42);
    cairo_pattern_add_color_stop_rgb(gradient, 0.85, 1.0, 0.6, 0.1);
    cairo_set_source(cr, gradient);
    // The plain mask has no outline margin, so it moves in by `outline` to sit inside the rim.
    cairo_mask_surface(cr, fill->get(), x + outline, y + outline);
    cairo_pattern_destroy(gradient);

    // Painted last to lie over the word, with its box reaching 60 pixels past the ink's right edge
    // and 42 above its top.
    return tools.emoji.Draw(cr, "star", {x + ink.x + ink.w - 60, y + ink.y - 42, 120, 120}, 18);
}

// The layout is in fixed pixels and does not follow the canvas's size. Without a word the icon is
// 144 pixels wide in the tile's middle; with one it shrinks to 124 and moves up.
Status PaintOtherGame(const Canvas& canvas, const ArtTools& tools, OtherGame game, const std::string& word) {
    cairo_t* cr = canvas.cr();
    const GameTile tile = TileOf(game);
    const Rect body{10, 8, 220, 220};
    constexpr double radius = 54;
    DropShadow(
        canvas, [&](cairo_t* c) { RoundedRectPath(c, body, radius); }, 0, 5, 10, kShadow);
    FillRoundedGradient(cr, body, radius, tile.top, tile.bottom);
    const Rect gloss{body.x + 8, body.y + 6, body.w - 16, body.h * 0.45};
    RoundedRectPath(cr, gloss, radius - 8);
    SetVerticalGradient(cr, gloss, Rgba{1, 1, 1, 0.28}, Rgba{1, 1, 1, 0});
    cairo_fill(cr);

    if (word.empty()) return tools.emoji.Draw(cr, tile.emoji, body.Inset(38));

    Status drawn = tools.emoji.Draw(cr, tile.emoji, {body.CentreX() - 62, body.y + 22, 124, 124});
    if (!drawn) return drawn;
    // The word, as large as fits under the icon (down to a smallest size).
    constexpr int outline = 4, smallest = 16;
    int size = 44;
    Result<SurfacePtr> rim = tools.text.Render(word, size, outline);
    // The body renders at size - 2 before the step lowers `size`, so `rim` matches `size` at each
    // test. Ink widths of 210 at 44, 201 at 42 and 192 at 40 stop the loop at 40, the limit being
    // 220 - 28 = 192. At the smallest size a word is kept even if it is still too wide. A failed
    // render ends the loop, and its error is returned below.
    for (; rim && size > smallest && InkBounds(rim->get()).w > body.w - 28; size -= 2)
        rim = tools.text.Render(word, size - 2, outline);
    if (!rim) return rim.error();
    QUORP_TRY(fill, tools.text.Render(word, size));
    const Rect ink = InkBounds(rim->get());
    const double x = std::round(body.CentreX() - ink.w / 2 - ink.x);
    const double y = std::round(body.y + 186 - ink.h / 2 - ink.y);
    PaintMask(cr, rim->get(), x, y, Darken(tile.bottom, 0.45));
    PaintMask(cr, fill->get(), x + outline, y + outline, Hex(0xFFFFFF));
    return Ok{};
}

}  // namespace quorp::art
