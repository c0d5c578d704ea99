#include <numbers>
#include <vector>

#include "tools/art/painters.h"
#include "tools/art/raised.h"

namespace quorp::art {
namespace {

// The level picture's card: the frame's outside and the stand-in card have the same rectangle.
constexpr Rect kCard{16, 12, 968, 724};
constexpr double kCardRadius = 52;
constexpr double kFrameWidth = 24;

// The mode buttons' body within 900 x 220.
constexpr RaisedShape kModeShape{{12, 8, 876, 196}, 60, 12};

// The new sub-path keeps Cairo from drawing a line from the current point to the start of the arc.
void Circle(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
}

}  // namespace

// The three colours of a mode's raised button; a value outside the enumerators gets a default
// RaisedColors.
RaisedColors ModeColors(Mode mode) {
    switch (mode) {
        case Mode::Easy:
            return {Hex(0x7BE06E), Hex(0x34B44A), Hex(0x1F7F35)};
        case Mode::Medium:
            return {Hex(0x5DBBFF), Hex(0x2A7CE2), Hex(0x1A52A3)};
        case Mode::Hard:
            return {Hex(0xC18BFF), Hex(0x8047E0), Hex(0x5527A3)};
        case Mode::Special:
            return {Hex(0xFFDD5C), Hex(0xF2A60C), Hex(0xB87400)};
    }
    return {};
}

void PaintFrame(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The opening is 920 x 676 at (40, 36), after taking 24 off each side of the card.
    const Rect hole = kCard.Inset(kFrameWidth);
    constexpr double holeRadius = kCardRadius - kFrameWidth + 4;
    // With the even-odd rule the area inside both outlines counts as outside, which leaves the
    // opening transparent. The rule is set inside the lambda because the shadow's mask has a
    // context of its own, and it stays set on the canvas afterwards.
    auto ring = [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        RoundedRectPath(c, kCard, kCardRadius);
        RoundedRectPath(c, hole, holeRadius);
    };
    // The shadow falls outside the card and, faintly, onto the picture's edge inside it.
    DropShadow(canvas, ring, 0, 6, 16, kShadow);
    ring(cr);
    SetVerticalGradient(cr, kCard, Hex(0xFFFFFF), Hex(0xEDF2F9));
    cairo_fill(cr);
    // Traces the opening again, since the fill consumed the path; the line straddles the edge,
    // half on the frame and half over the opening.
    RoundedRectPath(cr, hole, holeRadius);
    cairo_set_line_width(cr, 3);
    SetColor(cr, Hex(0xC3CFE2));
    cairo_stroke(cr);
}

void PaintNoPicture(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    DropShadow(
        canvas, [&](cairo_t* c) { RoundedRectPath(c, kCard, kCardRadius); }, 0, 6, 16, kShadow);
    FillRoundedGradient(cr, kCard, kCardRadius, Hex(0xEEF2F7), Hex(0xD8DFE9));

    // A picture-frame glyph: a rounded frame holding a sun over two hills.
    constexpr Rgba glyph = Hex(0xA7B3C6);
    // The card's centre is (500, 374), so the frame starts at (340, 254).
    const Rect frame{kCard.CentreX() - 160, kCard.CentreY() - 120, 320, 240};
    RoundedRectPath(cr, frame, 36);
    cairo_set_line_width(cr, 16);
    SetColor(cr, glyph);
    cairo_stroke(cr);
    // The sun and the hills take the glyph colour still set as the source by the stroke.
    Circle(cr, frame.x + 226, frame.y + 78, 28);
    cairo_fill(cr);
    cairo_save(cr);
    // The inset of 8 is half the stroke's width, so the clip follows the inner edge of the line.
    // The hills deliberately run past the frame, to x + 330 and y + 250, and are trimmed here.
    RoundedRectPath(cr, frame.Inset(8), 28);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, frame.x, frame.y + 230);
    cairo_line_to(cr, frame.x + 110, frame.y + 110);
    cairo_line_to(cr, frame.x + 190, frame.y + 200);
    cairo_line_to(cr, frame.x + 240, frame.y + 150);
    cairo_line_to(cr, frame.x + 330, frame.y + 240);
    cairo_line_to(cr, frame.x, frame.y + 250);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void PaintWinBanner(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    constexpr double bandTop = 70, bandHeight = 180, tailDrop = 56, tailWidth = 158, tuck = 70, notch = 56;
    // The band keeps 170 free at both sides, where the tails stick out; its width follows the
    // canvas.
    const double bandLeft = 170, bandRight = w - 170;

    auto tails = [&](cairo_t* c) {
        for (const double side : {-1.0, 1.0}) {
            // The tail starts 70 inside the band, so no gap shows where they meet. On the left,
            // inner = 170 + 70 = 240 and outer = 240 - 228 = 12, with the notch cut in to x = 68;
            // the right side mirrors this through the sign of side.
            const double inner = side < 0 ? bandLeft + tuck : bandRight - tuck;
            const double outer = inner + side * (tuck + tailWidth);
            const double top = bandTop + tailDrop, bottom = top + bandHeight;
            cairo_move_to(c, inner, top);
            cairo_line_to(c, outer, top);
            cairo_line_to(c, outer - side * notch, (top + bottom) / 2);
            cairo_line_to(c, outer, bottom);
            cairo_line_to(c, inner, bottom);
            cairo_close_path(c);
        }
    };
    auto band = [&](cairo_t* c) { cairo_rectangle(c, bandLeft, bandTop, bandRight - bandLeft, bandHeight); };
    auto whole = [&](cairo_t* c) {
        tails(c);
        band(c);
    };
    DropShadow(canvas, whole, 0, 10, 18, kShadow);

    // The tails go before the band, which then hides their inner ends.
    tails(cr);
    SetVerticalGradient(cr, {0, bandTop + tailDrop, w, bandHeight}, Hex(0xF08A12), Hex(0xCF6A00));
    cairo_fill(cr);
    // The folds: where each tail turns under the band, a dark triangle.
    SetColor(cr, Hex(0x8F4300));
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? bandLeft : bandRight;
        // On the left the corners are (170, 250), (240, 250) and (240, 306): the triangle hangs
        // from the band's lower edge down to the foot of the tail.
        cairo_move_to(cr, edge, bandTop + bandHeight);
        cairo_line_to(cr, edge - side * tuck, bandTop + bandHeight);
        cairo_line_to(cr, edge - side * tuck, bandTop + bandHeight + tailDrop);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    band(cr);
    SetVerticalGradient(cr, {0, bandTop, w, bandHeight}, Hex(0xFFC04D), Hex(0xFF8F10));
    cairo_fill(cr);
    // Fine light lines along the band's edges; even along their length, so the band stretches.
    SetColor(cr, Hex(0xFFFFFF, 0.5));
    // The lower line starts 18 above the foot because it is 4 thick, which leaves the same 14
    // pixel margin as at the top. Both rectangles join one path and are filled together.
    for (const double y : {bandTop + 14, bandTop + bandHeight - 18})
        cairo_rectangle(cr, bandLeft, y, bandRight - bandLeft, 4);
    cairo_fill(cr);
}

// The point (x, y) is the emblem's centre, and scale applies to both the sizes and the offsets, so
// the layout keeps its proportions.
Status DrawModeEmblem(cairo_t* cr, const ArtTools& tools, Mode mode, double x, double y, double scale) {
    struct Placed {
        double dx, dy, size;
    };
    // Offsets are from the emblem's centre to the centre of a star. For Medium at scale 1 the two
    // stars span x - 60 to x + 60 and their boxes overlap by 8.
    std::vector<Placed> stars;
    switch (mode) {
        case Mode::Easy:
            stars = {{0, 0, 92}};
            break;
        case Mode::Medium:
            stars = {{-28, 0, 64}, {28, 0, 64}};
            break;
        case Mode::Hard:
            stars = {{0, -24, 58}, {-30, 22, 58}, {30, 22, 58}};
            break;
        // The crown is a single picture, so this case draws it and returns without reaching the
        // star loop.
        case Mode::Special: {
            const double size = 96 * scale;
            return tools.emoji.Draw(cr, "crown", {x - size / 2, y - size / 2, size, size});
        }
    }
    // Later stars are drawn over earlier ones; if one fails, those before it remain on the canvas.
    for (const Placed& star : stars) {
        const double size = star.size * scale;
        Status drawn = tools.emoji.Draw(
            cr, "star", {x + star.dx * scale - size / 2, y + star.dy * scale - size / 2, size, size});
        if (!drawn) return drawn;
    }
    return Ok{};
}

Status PaintModeButton(const Canvas& canvas, const ArtTools& tools, Mode mode) {
    cairo_t* cr = canvas.cr();
    // The raised body goes first, because the badge is painted on its face.
    PaintRaised(canvas, kModeShape, ModeColors(mode), false);
    // A badge at the left: one to three stars for the levels of difficulty, a crown for the special mode.
    const Rect face = FaceOf(kModeShape, false);
    const double badgeX = face.x + 112, badgeY = face.CentreY(), badgeRadius = 70;
    Circle(cr, badgeX, badgeY, badgeRadius);
    SetColor(cr, Hex(0xFFFFFF, 0.28));
    cairo_fill(cr);
    Circle(cr, badgeX, badgeY, badgeRadius - 3);
    cairo_set_line_width(cr, 4);
    SetColor(cr, Hex(0xFFFFFF, 0.6));
    cairo_stroke(cr);

    return DrawModeEmblem(cr, tools, mode, badgeX, badgeY, 1);
}

Status PaintModeLocked(const Canvas& canvas, const ArtTools& tools) {
    cairo_t* cr = canvas.cr();
    // Covers the same body as the mode button with a translucent dark layer, so the two line up
    // when this picture is laid over a button of the same size.
    FillRounded(cr, kModeShape.body, kModeShape.radius, Hex(0x0E1A36, 0.6));
    const Rect face = FaceOf(kModeShape, false);
    // The lock sits at the right end of the face, clear of the emblem badge at the left.
    const double badgeX = face.x + face.w - 100, badgeY = face.CentreY(), badgeRadius = 62;
    DropShadow(
        canvas, [&](cairo_t* c) { Circle(c, badgeX, badgeY, badgeRadius); }, 0, 4, 10, kShadow);
    Circle(cr, badgeX, badgeY, badgeRadius);
    SetColor(cr, Hex(0xFFFFFF, 0.95));
    cairo_fill(cr);
    // The box is 88 square and starts 46 above the badge's centre, so the lock sits 2 pixels high.
    return tools.emoji.Draw(cr, "locked", {badgeX - 44, badgeY - 46, 88, 88});
}

}  // namespace quorp::art
