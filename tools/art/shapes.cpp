/*
 * Adds circle and sparkle outlines to the current path and leaves filling or stroking to the
 * caller.
 */
#include "tools/art/shapes.h"

#include <numbers>

namespace quorp::art {

void CirclePath(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
}

void SparklePath(cairo_t* cr, double x, double y, double radius) {
    // Sets how far the sides bend inwards: at radius 100 the control points lie 28 and 8.4 from
    // the axes, and a smaller factor gives thinner points.
    const double waist = radius * 0.28;
    cairo_move_to(cr, x, y - radius);
    cairo_curve_to(cr, x + waist * 0.3, y - waist, x + waist, y - waist * 0.3, x + radius, y);
    cairo_curve_to(cr, x + waist, y + waist * 0.3, x + waist * 0.3, y + waist, x, y + radius);
    cairo_curve_to(cr, x - waist * 0.3, y + waist, x - waist, y + waist * 0.3, x - radius, y);
    cairo_curve_to(cr, x - waist, y - waist * 0.3, x - waist * 0.3, y - waist, x, y - radius);
    cairo_close_path(cr);
}

}  // namespace quorp::art
