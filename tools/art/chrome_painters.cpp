/*
 * Paints the basic pieces of dialogs and menus straight onto a canvas, at fixed pixel positions;
 * just the header takes its width from the canvas. The painters keep no state and work from back
 * to front: a drop shadow first, then the lip, rim or track, then the face or knob that covers
 * part of it, so the order of the fills is what makes the look. Rectangular buttons and chips
 * leave this to PaintRaised, while the round button builds the same raised look from two discs.
 */
#include <cmath>
#include <numbers>

#include "tools/art/painters.h"
#include "tools/art/raised.h"

namespace quorp::art {
namespace {

constexpr RaisedColors kMainColors{Hex(0xFFBE4D), Hex(0xFF9416), Hex(0xC75F00)};
constexpr RaisedColors kSecondColors{Hex(0x4FD8CF), Hex(0x1CB0AA), Hex(0x117E7C)};
constexpr RaisedColors kGreyColors{Hex(0xD3D9E2), Hex(0xAEB7C4), Hex(0x7E889A)};

void FillCircle(cairo_t* cr, double x, double y, double radius) {
    // Without a new sub-path, cairo_arc would draw a line from any current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

}  // namespace

void PaintPanel(const Canvas& canvas) {
    const Rect body{18, 14, 124, 124};
    constexpr double radius = 40;
    DropShadow(
        canvas, [&](cairo_t* c) { RoundedRectPath(c, body, radius); }, 0, 7, 12, kShadow);
    FillRoundedGradient(canvas.cr(), body, radius, Hex(0xFFFFFF), Hex(0xF1F5FB));
}

void PaintButton(const Canvas& canvas, ButtonColor color, bool pressed) {
    const RaisedColors& colors = color == ButtonColor::Main     ? kMainColors
                                 : color == ButtonColor::Second ? kSecondColors
                                                                : kGreyColors;
    // Body, corner radius and lip depth. Up, the face covers y 8 to 134 and the lip shows down to
    // 144; pressed, the face covers 12 to 138 and 6 pixels of lip remain. The bottom edge stays at
    // 144.
    PaintRaised(canvas, {{10, 8, 140, 136}, 44, 10}, colors, pressed);
}

void PaintRoundButton(const Canvas& canvas, bool pressed) {
    cairo_t* cr = canvas.cr();
    // The lip disc stays put and the face moves over it. Their centres are 8 apart, so 8 pixels of
    // lip show at the bottom, or 4 when pressed; a kPressDepth above 8 would push the face out
    // below the lip.
    constexpr double x = 100, faceY = 94, lipY = 102, radius = 84;
    const double sink = pressed ? kPressDepth : 0;
    DropShadow(
        canvas, [&](cairo_t* c) { cairo_arc(c, x, lipY, radius, 0, 2 * std::numbers::pi); }, 0,
        pressed ? 3 : 7, pressed ? 7 : 13, kShadow);
    SetColor(cr, Hex(0xAFBDD6));
    FillCircle(cr, x, lipY, radius);
    // The square around the face where it now stands, {16, 10, 168, 168} when up, so that the
    // gradient sinks with the face.
    const Rect face{x - radius, faceY + sink - radius, 2 * radius, 2 * radius};
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, faceY + sink, radius, 0, 2 * std::numbers::pi);
    SetVerticalGradient(cr, face, pressed ? Hex(0xE6ECF5) : Hex(0xFFFFFF),
                        pressed ? Hex(0xD3DCE9) : Hex(0xEAF0F8));
    cairo_fill(cr);
}

void PaintChip(const Canvas& canvas, bool pressed) {
    PaintRaised(canvas, {{6, 6, 116, 108}, 40, 7}, {Hex(0xFFFFFF), Hex(0xE4ECF7), Hex(0x98AACB)}, pressed);
}

void PaintSwitch(const Canvas& canvas, bool on) {
    cairo_t* cr = canvas.cr();
    const Rect track{6, 10, 188, 90};
    const double radius = track.h / 2;
    DropShadow(
        canvas, [&](cairo_t* c) { RoundedRectPath(c, track, radius); }, 0, 3, 7, kShadow);
    if (on) {
        FillRoundedGradient(cr, track, radius, Hex(0x17A39A), Hex(0x3ED6CB));
    } else {
        FillRoundedGradient(cr, track, radius, Hex(0x8E9AAE), Hex(0xB9C3D2));
    }
    // A soft inner shadow along the top edge makes the track look sunk in.
    cairo_save(cr);
    RoundedRectPath(cr, track, radius);
    // Clipping uses up the path, so the next outline starts afresh. The restore below lifts the
    // clip again, before the knob and its shadow are drawn.
    cairo_clip(cr);
    // Moved down 5 and grown by 3, the outline has its top at y 12, and the 8 pixel stroke spans 8
    // to 16, of which the clip keeps 10 to 16. At the bottom the stroke starts at 104, below the
    // track's end at 100, so nothing shows there.
    RoundedRectPath(cr, track.Moved(0, 5).Inset(-3), radius);
    cairo_set_line_width(cr, 8);
    SetColor(cr, Hex(0x07112A, 0.18));
    cairo_stroke(cr);
    cairo_restore(cr);

    // The knob shares its centre with the track's round end: x 149 when on, 51 when off. With
    // radius 37 inside 45, it leaves an even 8 pixels of track around it.
    const double knobX = on ? track.x + track.w - radius : track.x + radius, knobY = track.CentreY();
    constexpr double knobRadius = 37;
    DropShadow(
        canvas, [&](cairo_t* c) { cairo_arc(c, knobX, knobY, knobRadius, 0, 2 * std::numbers::pi); }, 0, 3, 7,
        kShadow);
    cairo_new_sub_path(cr);
    cairo_arc(cr, knobX, knobY, knobRadius, 0, 2 * std::numbers::pi);
    SetVerticalGradient(cr, {knobX - knobRadius, knobY - knobRadius, 2 * knobRadius, 2 * knobRadius},
                        Hex(0xFFFFFF), Hex(0xE3E9F2));
    cairo_fill(cr);
}

void PaintHeader(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The top corners lie above the picture, so the bar is flat along the top of the screen.
    const Rect bar{0, -80, static_cast<double>(canvas.width()), 258};
    constexpr double radius = 56;
    DropShadow(
        canvas, [&](cairo_t* c) { RoundedRectPath(c, bar, radius); }, 0, 6, 16, kShadow);
    // A light rim along the bottom edge: the bar drawn over its rim colour, a few pixels higher.
    FillRounded(cr, bar, radius, Hex(0x7FA6EC));
    FillRoundedGradient(cr, bar.Moved(0, -5), radius, Hex(0x223C72), Hex(0x3160AD));
}

}  // namespace quorp::art
