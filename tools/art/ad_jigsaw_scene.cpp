#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/art/ad_scenes.h"
#include "tools/art/raised.h"
#include "tools/art/shapes.h"

namespace quorp::art {
namespace {

constexpr int kPieces = 4;
// The piece lifted out of the picture, and where it is carried.
constexpr int kLiftedRow = 1, kLiftedColumn = 2;
constexpr double kLiftDx = 150, kLiftDy = -150, kLiftDegrees = 14;

// Which way the knob of each inner edge points: +1 right or down, -1 left or up.
int KnobOf(int row, int column, bool across) {
    return ((row * 7 + column * 3 + (across ? 1 : 0)) % 2) != 0 ? 1 : -1;
}

// One edge from the current point (ax, ay) to (bx, by), with a knob to the right of the way when
// `sign` is +1 (into a piece traced clockwise on the screen), to the left when -1, none when 0.
void EdgeTo(cairo_t* cr, double ax, double ay, double bx, double by, int sign) {
    const double dx = bx - ax, dy = by - ay;
    auto point = [&](double s, double t) {
        return std::pair{ax + dx * s - dy * t * sign, ay + dy * s + dx * t * sign};
    };
    auto line = [&](double s, double t) {
        const auto [x, y] = point(s, t);
        cairo_line_to(cr, x, y);
    };
    auto curve = [&](double s1, double t1, double s2, double t2, double s3, double t3) {
        const auto [x1, y1] = point(s1, t1);
        const auto [x2, y2] = point(s2, t2);
        const auto [x3, y3] = point(s3, t3);
        cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    };
    if (sign != 0) {
        line(0.40, 0);
        curve(0.44, 0.03, 0.35, 0.10, 0.35, 0.17);
        curve(0.35, 0.27, 0.65, 0.27, 0.65, 0.17);
        curve(0.65, 0.10, 0.56, 0.03, 0.60, 0);
    }
    line(1, 0);
}

// The knob sign of each side of a piece, traced clockwise: +1 a hole, -1 a tab, 0 the frame's edge.
struct Sides {
    int top, right, bottom, left;
};

Sides SidesOf(int row, int column) {
    return {
        row > 0 ? KnobOf(row, column, false) : 0, column < kPieces - 1 ? -KnobOf(row, column + 1, true) : 0,
        row < kPieces - 1 ? -KnobOf(row + 1, column, false) : 0, column > 0 ? KnobOf(row, column, true) : 0};
}

void PiecePath(cairo_t* cr, const Rect& area, int row, int column) {
    const double size = area.w / kPieces;
    const double x0 = area.x + column * size, y0 = area.y + row * size, x1 = x0 + size, y1 = y0 + size;
    const Sides sides = SidesOf(row, column);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, y0);
    EdgeTo(cr, x0, y0, x1, y0, sides.top);
    EdgeTo(cr, x1, y0, x1, y1, sides.right);
    EdgeTo(cr, x1, y1, x0, y1, sides.bottom);
    EdgeTo(cr, x0, y1, x0, y0, sides.left);
    cairo_close_path(cr);
}

// The picture the puzzle is cut from: a sunny landscape with a house and trees.
// A hill over the bottom of `area`: a curve from the left edge's height through two control
// points (x from the left edge, absolute y) to the right edge's height, shaded from its crest down.
struct HillCurve {
    double left, x1, y1, x2, y2, right;
};

void PaintHill(cairo_t* cr, const Rect& area, const HillCurve& hill, Rgba top, Rgba foot) {
    const double bottom = area.y + area.h;
    cairo_move_to(cr, area.x, hill.left);
    cairo_curve_to(cr, area.x + hill.x1, hill.y1, area.x + hill.x2, hill.y2, area.x + area.w, hill.right);
    cairo_line_to(cr, area.x + area.w, bottom);
    cairo_line_to(cr, area.x, bottom);
    cairo_close_path(cr);
    const double crest = std::min(hill.y1, hill.left);
    SetVerticalGradient(cr, {area.x, crest, area.w, bottom - crest}, top, foot);
    cairo_fill(cr);
}

Status PaintLandscape(cairo_t* cr, const ArtTools& tools, const Rect& area) {
    SetVerticalGradient(cr, area, Hex(0x7CCBFF), Hex(0xDFF4FF));
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_fill(cr);
    Status drawn = PaintStickers(cr, tools,
                                 {{"rainbow", {area.x + 20, area.y + 40, 300, 300}, -6},
                                  {"cloud", {area.x + area.w - 230, area.y + 30, 190, 190}, 0},
                                  // On the lifted piece, so that it shows what it holds.
                                  {"sun", {area.x + 326, area.y + 156, 190, 190}, 0}});
    if (!drawn) return drawn;
    // Two rolling hills.
    const double bottom = area.y + area.h;
    PaintHill(cr, area, {bottom - 250, 200, bottom - 340, 420, bottom - 200, bottom - 290}, Hex(0x8EDB6A),
              Hex(0x4FAE3F));
    PaintHill(cr, area, {bottom - 130, 260, bottom - 210, 480, bottom - 90, bottom - 150}, Hex(0x5CC44A),
              Hex(0x2F8F3A));
    return PaintStickers(cr, tools,
                         {{"house-with-garden", {area.x + 200, bottom - 400, 300, 300}, 0},
                          {"deciduous-tree", {area.x + 20, bottom - 330, 190, 190}, 0},
                          {"evergreen-tree", {area.x + area.w - 190, bottom - 380, 170, 170}, 0},
                          {"tulip", {area.x + 500, bottom - 140, 90, 90}, 8},
                          {"blossom", {area.x + 90, bottom - 120, 80, 80}, 0}});
}

// Turns the drawing onto the lifted piece's place: carried and tilted from its cell.
void LiftTransform(cairo_t* cr, const Rect& area) {
    const double size = area.w / kPieces;
    const double cx = area.x + (kLiftedColumn + 0.5) * size, cy = area.y + (kLiftedRow + 0.5) * size;
    cairo_translate(cr, cx + kLiftDx, cy + kLiftDy);
    cairo_rotate(cr, kLiftDegrees * std::numbers::pi / 180);
    cairo_translate(cr, -cx, -cy);
}

}  // namespace

Status PaintJigsawScene(const Canvas& canvas, const ArtTools& tools, const Rect& area) {
    cairo_t* cr = canvas.cr();
    ClipToScenePanel(cr, area);
    Status drawn = PaintLandscape(cr, tools, area);
    if (!drawn) {
        cairo_restore(cr);
        return drawn;
    }
    // The cuts between the pieces: a dark groove under a light edge.
    for (const auto& [dy, color] :
         {std::pair{2.0, Hex(0x07112A, 0.28)}, std::pair{0.0, Hex(0xFFFFFF, 0.75)}}) {
        cairo_save(cr);
        cairo_translate(cr, 0, dy);
        for (int row = 0; row < kPieces; ++row) {
            for (int column = 0; column < kPieces; ++column) PiecePath(cr, area, row, column);
        }
        cairo_set_line_width(cr, 4);
        SetColor(cr, color);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The place the piece came from, sunk in shadow.
    PiecePath(cr, area, kLiftedRow, kLiftedColumn);
    SetColor(cr, Hex(0x1B2A49, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);

    DropShadow(
        canvas,
        [&](cairo_t* c) {
            LiftTransform(c, area);
            PiecePath(c, area, kLiftedRow, kLiftedColumn);
        },
        0, 22, 24, kShadow);
    cairo_save(cr);
    LiftTransform(cr, area);
    PiecePath(cr, area, kLiftedRow, kLiftedColumn);
    cairo_clip(cr);
    drawn = PaintLandscape(cr, tools, area);
    cairo_restore(cr);
    if (!drawn) return drawn;
    cairo_save(cr);
    LiftTransform(cr, area);
    PiecePath(cr, area, kLiftedRow, kLiftedColumn);
    cairo_restore(cr);
    cairo_set_line_width(cr, 7);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_stroke(cr);
    return PaintStickers(
        cr, tools,
        {{"backhand-index-pointing-up-default", {area.x + area.w - 110, area.y + 150, 150, 150}, -30},
         {"sparkles", {30, 640, 140, 140}, 0}});
}

}  // namespace quorp::art
