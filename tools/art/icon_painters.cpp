#include "tools/art/painters.h"
#include "tools/art/raised.h"

namespace quorp::art {
namespace {

// The strike of the "off" icons: a red bar from top left to bottom right on a white rim that keeps
// it apart from the drawing below.
void PaintSlash(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.2, h * 0.2);
    cairo_line_to(cr, w * 0.8, h * 0.8);
    cairo_set_line_width(cr, w * 0.15);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w * 0.08);
    SetColor(cr, Hex(0xF0443A));
    cairo_stroke(cr);
}

}  // namespace

Status PaintIcon(const Canvas& canvas, const ArtTools& tools, const std::string& emoji, bool slashed,
                 double degrees) {
    const double w = canvas.width(), h = canvas.height();
    // Turned drawings reach further into the corners, so they are drawn smaller.
    const double margin = degrees == 0 ? 0.075 : 0.14;
    const Rect box{w * margin, h * margin, w * (1 - 2 * margin), h * (1 - 2 * margin)};
    Status drawn = tools.emoji.Draw(canvas.cr(), emoji, box, degrees);
    if (!drawn) return drawn;
    if (slashed) PaintSlash(canvas);
    return Ok{};
}

}  // namespace quorp::art
