/*
 * Paints a page caught half coloured: a line drawing of one emoji on paper, its coloured original
 * left of a wavy line, paint pots along the foot and stickers on top. The emoji is drawn once on a
 * canvas of its own and the outline is made from a copy, so the two line up. The wavy path then
 * clips the coloured version over the outline, which therefore has to be painted first.
 */
#include <array>

#include "tools/art/ad_scenes.h"
#include "tools/art/line_art.h"
#include "tools/art/raised.h"
#include "tools/art/shapes.h"

namespace quorp::art {
namespace {

constexpr const char* kPageEmoji = "butterfly";
constexpr std::array<std::uint32_t, 6> kPaints = {0xE0456F, 0xFF9F1C, 0xFFD54A, 0x5CC44A, 0x2F8FE0, 0x9D74FF};
constexpr std::size_t kChosenPaint = 1;

// The part already coloured: left of a wavy brush line down the page.
void ColouredPath(cairo_t* cr, const Rect& area, double edge) {
    // The control points run down the page in order only while the area is at least 570 high; at
    // 672 the second curve's lie 450 and 552 below the top.
    const double top = area.y, bottom = area.y + area.h;
    cairo_move_to(cr, area.x, top);
    cairo_line_to(cr, edge + 20, top);
    cairo_curve_to(cr, edge + 70, top + 140, edge - 50, top + 260, edge + 10, top + 360);
    cairo_curve_to(cr, edge + 60, top + 450, edge - 30, bottom - 120, edge + 30, bottom);
    cairo_line_to(cr, area.x, bottom);
    cairo_close_path(cr);
}

void PaintPots(const Canvas& canvas, const Rect& area) {
    cairo_t* cr = canvas.cr();
    constexpr double gap = 96;
    // Six pots 96 apart span 480, so the first stands 240 left of the centre. The chosen pot with
    // its ring reaches 40 + 8 + 3 = 51, within the 62 kept below.
    const double y = area.y + area.h - 62, left = area.CentreX() - gap * (kPaints.size() - 1) / 2;
    for (std::size_t i = 0; i < kPaints.size(); ++i) {
        const double x = left + gap * static_cast<double>(i);
        const double radius = i == kChosenPaint ? 40 : 32;
        DropShadow(
            canvas, [&](cairo_t* c) { CirclePath(c, x, y, radius); }, 0, 4, 8, kShadow);
        CirclePath(cr, x, y, radius);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
        CirclePath(cr, x, y, radius - 7);
        SetVerticalGradient(cr, {x - radius, y - radius, 2 * radius, 2 * radius}, Hex(kPaints[i]),
                            Darken(Hex(kPaints[i]), 0.18));
        cairo_fill(cr);
        // A gloss on each drop of paint.
        CirclePath(cr, x - radius * 0.3, y - radius * 0.3, radius * 0.22);
        SetColor(cr, Hex(0xFFFFFF, 0.55));
        cairo_fill(cr);
        if (i != kChosenPaint) continue;
        CirclePath(cr, x, y, radius + 8);
        cairo_set_line_width(cr, 6);
        SetColor(cr, Hex(0xFF7A00));
        cairo_stroke(cr);
    }
}

}  // namespace

Status PaintColouringScene(const Canvas& canvas, const ArtTools& tools, const Rect& area) {
    cairo_t* cr = canvas.cr();
    const Rect picture{area.x + 86, area.y + 24, 500, 500};
    // Both canvases match the target's size, so they can be laid on it at (0, 0). A failed Draw
    // returns before cr is touched.
    Canvas coloured(canvas.width(), canvas.height());
    if (Status drawn = tools.emoji.Draw(coloured.cr(), kPageEmoji, picture); !drawn) return drawn;
    Canvas outline(canvas.width(), canvas.height());
    cairo_set_source_surface(outline.cr(), coloured.surface(), 0, 0);
    cairo_paint(outline.cr());
    ToLineArt(outline, Hex(0x3B4A6B));

    ClipToScenePanel(cr, area);
    FillRoundedGradient(cr, area, 0, Hex(0xFFFDF7), Hex(0xF4EEE2));
    cairo_set_source_surface(cr, outline.surface(), 0, 0);
    cairo_paint(cr);
    const double edge = picture.CentreX() + 10;
    // This clip narrows the panel's clip. The cairo_restore below drops both, so the pots and
    // stickers may cross the panel's border.
    ColouredPath(cr, area, edge);
    cairo_clip(cr);
    cairo_set_source_surface(cr, coloured.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);

    PaintPots(canvas, area);
    return PaintStickers(cr, tools,
                         {{"paintbrush", {edge - 40, area.y + 250, 230, 230}, 0},
                          {"crayon", {640, 24, 200, 200}, 20},
                          {"sparkles", {30, 650, 130, 130}, 0}});
}

}  // namespace quorp::art
