/*
 * Paints a round white button with a dark cross, and a wide banner built up from back to front.
 * The banner's gradient, glows, sparkles and orange foot strip go down first, then three game
 * tiles, the logo, a row of stars and a play button, so moving a call changes what covers what.
 * Tiles and logo keep their own layouts of 240 x 240 and 900 x 360 and are fitted into boxes by
 * PaintScaled. The first piece that fails ends the banner with its Status, and what was painted
 * before it stays on the canvas.
 */
#include <array>
#include <numbers>

#include "tools/art/ad_kit.h"
#include "tools/art/raised.h"
#include "tools/art/shapes.h"

namespace quorp::art {
void PaintAdClose(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The disc sits 3 pixels above the middle, which leaves room below for a shadow that falls 5
    // lower.
    const double x = canvas.width() / 2.0, y = canvas.height() / 2.0 - 3, radius = canvas.width() * 0.4;
    DropShadow(
        canvas, [&](cairo_t* c) { cairo_arc(c, x, y, radius, 0, 2 * std::numbers::pi); }, 0, 5, 8, kShadow);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    // The arm is measured along x and y, so an end lies 0.42 * 1.41 = 0.59 of the radius from the
    // centre; the round cap adds 0.1, keeping the cross inside the disc.
    const double arm = radius * 0.42;
    cairo_set_line_width(cr, radius * 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x - arm, y - arm);
    cairo_line_to(cr, x + arm, y + arm);
    cairo_move_to(cr, x + arm, y - arm);
    cairo_line_to(cr, x - arm, y + arm);
    SetColor(cr, Hex(0x1B2A49));
    cairo_stroke(cr);
}

Status PaintAdBanner(const Canvas& canvas, const ArtTools& tools) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    SetVerticalGradient(cr, {0, 0, w, h}, Hex(0x2D5597), Hex(0x1B2A49));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    PaintGlow(cr, 230, h / 2, 300, Hex(0x5C8CE6, 0.45));
    PaintGlow(cr, 600, h / 2, 240, Hex(0xFFFFFF, 0.10));
    Scatter scatter(0xBA77E5ULL);
    for (int i = 0; i < 14; ++i) {
        SparklePath(cr, scatter.Next() * w, scatter.Next() * h, 5 + scatter.Next() * 7);
        SetColor(cr, Hex(0xFFFFFF, 0.15 + scatter.Next() * 0.2));
        cairo_fill(cr);
    }
    SetColor(cr, Hex(0xFF9F1C));
    cairo_rectangle(cr, 0, h - 6, w, 6);
    cairo_fill(cr);

    const std::array<OtherGame, 3> games = {OtherGame::Words, OtherGame::Puzzle, OtherGame::Colours};
    for (std::size_t i = 0; i < games.size(); ++i) {
        // The boxes start at x = 26, 160 and 294, so the last ends at 424, short of the logo's box
        // at 450.
        const Rect box{26 + 134.0 * static_cast<double>(i), 12, 130, 130};
        Status tile = PaintScaled(canvas, 240, 240, box, [&](const Canvas& piece) {
            return PaintOtherGame(piece, tools, games[i], "");
        });
        if (!tile) return tile;
    }
    Status logo = PaintScaled(canvas, 900, 360, {450, 0, 300, 120},
                              [&](const Canvas& piece) { return PaintLogo(piece, tools); });
    if (!logo) return logo;
    if (Status stars = PaintStarRow(cr, tools, 590, 130, 30); !stars) return stars;
    PaintPlayButton(canvas, {840, 38, 196, 84});
    return Ok{};
}

}  // namespace quorp::art
