/*
 * Paints two round pieces whose discs scale with the canvas width: a translucent plate with a
 * white ring, and a red badge with a shadow, a ring and a white triangle. Filling or stroking
 * clears cairo's path, so both painters build the circle again for the ring after filling the
 * disc.
 */
#include <numbers>

#include "tools/art/painters.h"
#include "tools/art/raised.h"

namespace quorp::art {
namespace {

void CirclePath(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
}

}  // namespace

void PaintIconPlate(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // On a canvas 100 wide the radius is 44. The ring is centred on that edge and reaches 3
    // further out, to 47, so it stays inside the picture.
    const double x = canvas.width() / 2.0, y = canvas.height() / 2.0, radius = canvas.width() * 0.44;
    // A pale disc sunk into the button's face: darker at the top, in a white ring.
    CirclePath(cr, x, y, radius);
    SetVerticalGradient(cr, {x - radius, y - radius, 2 * radius, 2 * radius}, Hex(0x07112A, 0.22),
                        Hex(0xFFFFFF, 0.30));
    cairo_fill(cr);
    CirclePath(cr, x, y, radius);
    cairo_set_line_width(cr, 6);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_stroke(cr);
}

void PaintPlayBadge(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The disc sits 3 pixels above the middle, which leaves room below for the shadow.
    const double x = canvas.width() / 2.0, y = canvas.height() / 2.0 - 3, radius = canvas.width() * 0.40;
    DropShadow(
        canvas, [&](cairo_t* c) { CirclePath(c, x, y, radius); }, 0, 4, 6, kShadow);
    CirclePath(cr, x, y, radius);
    SetVerticalGradient(cr, {x - radius, y - radius, 2 * radius, 2 * radius}, Hex(0xFF6B5E), Hex(0xE0392B));
    cairo_fill(cr);
    CirclePath(cr, x, y, radius);
    cairo_set_line_width(cr, radius * 0.14);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_stroke(cr);
    // The play triangle, its centre of mass on the disc's centre.
    const double side = radius * 0.95;
    // The corners lie within about 0.59 of the radius from the centre, well clear of the ring,
    // whose inner edge is at 0.93.
    cairo_move_to(cr, x - side * 0.36, y - side * 0.5);
    cairo_line_to(cr, x + side * 0.56, y);
    cairo_line_to(cr, x - side * 0.36, y + side * 0.5);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
}

}  // namespace quorp::art
