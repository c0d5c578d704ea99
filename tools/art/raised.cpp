#include "tools/art/raised.h"

#include <algorithm>

namespace quorp::art {

Rgba Darken(const Rgba& color, double amount) {
    return {color.r * (1 - amount), color.g * (1 - amount), color.b * (1 - amount), color.a};
}

Rect FaceOf(const RaisedShape& shape, bool pressed) {
    const double sink = pressed ? std::min(kPressDepth, shape.lipDepth - 1) : 0;
    return {shape.body.x, shape.body.y + sink, shape.body.w, shape.body.h - shape.lipDepth};
}

void PaintRaised(const Canvas& canvas, const RaisedShape& shape, const RaisedColors& colors, bool pressed) {
    cairo_t* cr = canvas.cr();
    const double lift = pressed ? 0.45 : 1.0;  // the shadow shrinks as the face goes down
    // Pressed, the top edge goes down with the face and the lip shows thinner below it.
    const Rect face = FaceOf(shape, pressed);
    const Rect body{shape.body.x, face.y, shape.body.w, shape.body.y + shape.body.h - face.y};
    DropShadow(
        canvas, [&](cairo_t* c) { RoundedRectPath(c, body, shape.radius); }, 0, 2 + 5 * lift,
        static_cast<int>(4 + 8 * lift),
        Rgba{kShadow.r, kShadow.g, kShadow.b, kShadow.a * (0.6 + 0.4 * lift)});
    FillRounded(cr, body, shape.radius, colors.lip);

    const double shade = pressed ? 0.12 : 0;
    FillRoundedGradient(cr, face, shape.radius, Darken(colors.faceTop, shade),
                        Darken(colors.faceBottom, shade));

    // A gloss over the upper part of the face, fading out towards the middle.
    const double inset = std::max(4.0, shape.radius * 0.14);
    const Rect gloss{face.x + inset, face.y + inset * 0.6, face.w - 2 * inset, face.h * 0.48};
    RoundedRectPath(cr, gloss, shape.radius - inset);
    SetVerticalGradient(cr, gloss, Rgba{1, 1, 1, pressed ? 0.16 : 0.30}, Rgba{1, 1, 1, 0.0});
    cairo_fill(cr);
}

}  // namespace quorp::art
