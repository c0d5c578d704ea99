#include <algorithm>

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
    // The drawing's ink, not its box, is centred and scaled to leave an even margin.
    Result<Rect> ink = tools.emoji.InkBox(emoji, degrees);
    if (!ink) return ink.error();
    const double w = canvas.width(), h = canvas.height();
    const double size = std::min(w, h) * 0.86 / std::max(ink->w, ink->h);
    const Rect box{w / 2 - ink->CentreX() * size, h / 2 - ink->CentreY() * size, size, size};
    Status drawn = tools.emoji.Draw(canvas.cr(), emoji, box, degrees);
    if (!drawn) return drawn;
    if (slashed) PaintSlash(canvas);
    return Ok{};
}

}  // namespace quorp::art
