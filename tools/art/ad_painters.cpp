#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "tools/art/painters.h"
#include "tools/art/raised.h"

namespace quorp::art {
namespace {

// The posters' card within 900 x 1350.
constexpr Rect kPosterCard{18, 12, 864, 1310};
constexpr double kPosterRadius = 64;

// Paints another picture of the set into `box` of `canvas`, scaled to fit it.
Status PaintScaled(const Canvas& canvas, int width, int height, const Rect& box,
                   const std::function<Status(const Canvas&)>& paint) {
    Canvas piece(width, height);
    if (Status painted = paint(piece); !painted) return painted;
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.w / width, box.h / height);
    cairo_set_source_surface(cr, piece.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    return Ok{};
}

void PaintCard(const Canvas& canvas, const Rgba& top, const Rgba& bottom) {
    DropShadow(
        canvas, [](cairo_t* c) { RoundedRectPath(c, kPosterCard, kPosterRadius); }, 0, 9, 14, kShadow);
    FillRoundedGradient(canvas.cr(), kPosterCard, kPosterRadius, top, bottom);
}

// A white pill with an orange play triangle: "try it".
void PaintPlayPill(cairo_t* cr, const Rect& pill) {
    FillRounded(cr, pill.Moved(0, 8), pill.h / 2, Hex(0x07112A, 0.3));
    FillRounded(cr, pill, pill.h / 2, Hex(0xFFFFFF));
    const double size = pill.h * 0.5, x = pill.CentreX() - size * 0.35, y = pill.CentreY();
    cairo_move_to(cr, x, y - size / 2);
    cairo_line_to(cr, x + size * 0.9, y);
    cairo_line_to(cr, x, y + size / 2);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFF9F1C));
    cairo_fill(cr);
}

// A row of five gold stars centred at (x, y).
Status PaintStarRow(cairo_t* cr, const ArtTools& tools, double x, double y, double size) {
    for (int i = 0; i < 5; ++i) {
        const double left = x + (i - 2.5) * size * 1.1 + size * 0.05;
        if (Status drawn = tools.emoji.Draw(cr, "star", {left, y - size / 2, size, size}); !drawn)
            return drawn;
    }
    return Ok{};
}

}  // namespace

Status PaintAdModes(const Canvas& canvas, const ArtTools& tools) {
    PaintCard(canvas, Hex(0xFFFFFF), Hex(0xE4ECF7));
    Status logo = PaintScaled(canvas, 900, 360, {90, 40, 720, 288},
                              [&](const Canvas& piece) { return PaintLogo(piece, tools); });
    if (!logo) return logo;
    const std::array<Mode, 4> modes = {Mode::Easy, Mode::Medium, Mode::Hard, Mode::Special};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const Rect box{81, 350 + 200.0 * static_cast<double>(i), 738, 180};
        Status mode = PaintScaled(canvas, 900, 220, box, [&](const Canvas& piece) {
            return PaintModeButton(piece, tools, modes[i]);
        });
        if (!mode) return mode;
    }
    PaintPlayPill(canvas.cr(), {300, 1180, 300, 100});
    return Ok{};
}

Status PaintAdGame(const Canvas& canvas, const ArtTools& tools, OtherGame game) {
    cairo_t* cr = canvas.cr();
    const GameTile tile = TileOf(game);
    PaintCard(canvas, tile.top, tile.bottom);
    const Rect gloss{kPosterCard.x + 14, kPosterCard.y + 12, kPosterCard.w - 28, kPosterCard.h * 0.42};
    RoundedRectPath(cr, gloss, kPosterRadius - 12);
    SetVerticalGradient(cr, gloss, Rgba{1, 1, 1, 0.3}, Rgba{1, 1, 1, 0});
    cairo_fill(cr);
    // A halo behind the big icon.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 450, 520, 330, 0, 2 * std::numbers::pi);
    SetColor(cr, Hex(0xFFFFFF, 0.18));
    cairo_fill(cr);
    if (Status drawn = tools.emoji.Draw(cr, tile.emoji, {170, 240, 560, 560}); !drawn) return drawn;
    if (Status stars = PaintStarRow(cr, tools, 450, 970, 100); !stars) return stars;
    PaintPlayPill(cr, {300, 1130, 300, 110});
    return Ok{};
}

void PaintAdClose(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double x = canvas.width() / 2.0, y = canvas.height() / 2.0 - 3, radius = canvas.width() * 0.4;
    DropShadow(
        canvas, [&](cairo_t* c) { cairo_arc(c, x, y, radius, 0, 2 * std::numbers::pi); }, 0, 5, 8, kShadow);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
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
    SetVerticalGradient(cr, {0, 0, w, h}, Hex(0xFFFFFF), Hex(0xE4ECF7));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    SetColor(cr, Hex(0xFF9F1C));
    cairo_rectangle(cr, 0, h - 8, w, 8);
    cairo_fill(cr);
    const std::array<OtherGame, 3> games = {OtherGame::Words, OtherGame::Puzzle, OtherGame::Colours};
    for (std::size_t i = 0; i < games.size(); ++i) {
        const Rect box{24 + 140.0 * static_cast<double>(i), 12, 128, 128};
        Status tile = PaintScaled(canvas, 240, 240, box, [&](const Canvas& piece) {
            return PaintOtherGame(piece, tools, games[i], "");
        });
        if (!tile) return tile;
    }
    Status logo = PaintScaled(canvas, 900, 360, {480, 8, 360, 144},
                              [&](const Canvas& piece) { return PaintLogo(piece, tools); });
    if (!logo) return logo;
    PaintPlayPill(cr, {870, 36, 170, 80});
    return Ok{};
}

}  // namespace quorp::art
