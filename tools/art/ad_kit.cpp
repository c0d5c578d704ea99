/*
 * Draws the shared parts of the ad posters onto a caller's cairo context, building each from
 * layers in which a later shape covers an earlier one. Text and emoji go through ArtTools, so the
 * painters that use them return a Status and stop at the first failure, leaving on the canvas what
 * was painted before it. Several painters leave their own source colour, line width or line join
 * set on the context, so code that draws after them has to set what it needs.
 */
#include "tools/art/ad_kit.h"

#include <cmath>
#include <numbers>

#include "tools/art/raised.h"
#include "tools/art/shapes.h"

namespace quorp::art {
namespace {

// On a 900 by 1350 poster this leaves 18 pixels free on both sides, 12 above and 28 below (1350 -
// 12 - 1310), with the larger gap on the side where the shadow falls.
constexpr Rect kPosterCard{18, 12, 864, 1310};
constexpr double kPosterRadius = 64;
// Taken off each side of the card, which makes the face {32, 26, 836, 1282}.
constexpr double kPosterRim = 14;

constexpr RaisedColors kPlayColors{Hex(0xFFBE4D), Hex(0xFF9416), Hex(0xC75F00)};

struct TileColors {
    RaisedColors body;
    Rgba letter;
};

TileColors TileColorsOf(TileLook look) {
    switch (look) {
        case TileLook::Key:
            return {{Hex(0xFFFFFF), Hex(0xE6ECF5), Hex(0x8FA0BF)}, Hex(0x1F2F56)};
        case TileLook::Slot:
            return {{Hex(0x4A8DEB), Hex(0x2B63C4), Hex(0x163A7A)}, Hex(0xFFFFFF)};
        case TileLook::Revealed:
            return {{Hex(0xFFE07A), Hex(0xF4B41F), Hex(0x946205)}, Hex(0x4A2C00)};
        // The letter colour of both empty looks is fully transparent and goes unused:
        // PaintLetterTile returns for them before it reaches the text.
        case TileLook::EmptyKey:
            return {{Hex(0xFFFFFF, 0.30), Hex(0xDDE4F0, 0.30), Hex(0xFFFFFF, 0.65)}, Hex(0, 0)};
        case TileLook::EmptySlot:
            return {{Hex(0x4A8DEB, 0.28), Hex(0x2B63C4, 0.28), Hex(0x1E4C9C, 0.7)}, Hex(0, 0)};
    }
    return {};
}

}  // namespace

// `paint` works on a canvas of its own, in coordinates that start at (0, 0), and if it fails
// `canvas` is left untouched. The two axes are scaled separately, so a box of another shape
// stretches the picture; 900 by 1350 into a 300 by 450 box is an even third.
Status PaintScaled(const Canvas& canvas, int width, int height, const Rect& box,
                   const std::function<Status(const Canvas&)>& paint) {
    Canvas piece(width, height);
    if (Status painted = paint(piece); !painted) return painted;
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.w / width, box.h / height);
    cairo_set_source_surface(cr, piece.surface(), 0, 0);
    // The filter belongs to the source pattern, so it can be set only after the surface has become
    // the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    return Ok{};
}

Rect PaintPosterCard(const Canvas& canvas, const Rgba& top, const Rgba& bottom, std::uint64_t seed) {
    cairo_t* cr = canvas.cr();
    DropShadow(
        canvas, [](cairo_t* c) { RoundedRectPath(c, kPosterCard, kPosterRadius); }, 0, 10, 16, kShadow);
    FillRoundedGradient(cr, kPosterCard, kPosterRadius, Hex(0xFFFFFF), Hex(0xE4ECF7));
    const Rect face = kPosterCard.Inset(kPosterRim);
    FillRoundedGradient(cr, face, kPosterFaceRadius, top, bottom);

    // The clip keeps the glow and the sparkles off the rim. The glow needs it: its radius is 0.75
    // of the face's width, while the sides are only half a width from its centre.
    cairo_save(cr);
    RoundedRectPath(cr, face, kPosterFaceRadius);
    cairo_clip(cr);
    PaintGlow(cr, face.CentreX(), face.y + face.h * 0.3, face.w * 0.75, Hex(0xFFFFFF, 0.22));
    Scatter scatter(seed);
    // Each sparkle takes four numbers from the scatter, in the order x, y, size, alpha. Adding or
    // reordering a draw changes the sparkles that follow for the same seed.
    for (int i = 0; i < 26; ++i) {
        const double x = face.x + scatter.Next() * face.w, y = face.y + scatter.Next() * face.h;
        SparklePath(cr, x, y, 8 + scatter.Next() * 12);
        SetColor(cr, Hex(0xFFFFFF, 0.10 + scatter.Next() * 0.18));
        cairo_fill(cr);
    }
    // A thin inner line where the face meets the rim, so the face looks set into the card.
    RoundedRectPath(cr, face, kPosterFaceRadius);
    // The clip is still on and the line runs along its edge, so only the inner 3 of these 6 pixels
    // show.
    cairo_set_line_width(cr, 6);
    SetColor(cr, Hex(0x07112A, 0.18));
    cairo_stroke(cr);
    cairo_restore(cr);
    return face;
}

// The wedges are gathered into one path and filled once with a shared radial fade. They start with
// one pointing right and go round in even steps.
void PaintRays(cairo_t* cr, double x, double y, double radius, int count, const Rgba& color) {
    cairo_pattern_t* fade = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(fade, 0, color.r, color.g, color.b, color.a);
    cairo_pattern_add_color_stop_rgba(fade, 1, color.r, color.g, color.b, 0);
    // A ray covers 0.54 of its step, the rest is gap. With 12 rays the step is 30 degrees, a ray
    // 16.2 and a gap 13.8.
    const double step = 2 * std::numbers::pi / count, half = step * 0.27;
    for (int i = 0; i < count; ++i) {
        const double angle = i * step;
        cairo_move_to(cr, x, y);
        // The arc joins itself to the current point, so the move to the centre before it gives the
        // wedge its first straight side.
        cairo_arc(cr, x, y, radius, angle - half, angle + half);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

void PaintGlow(cairo_t* cr, double x, double y, double radius, const Rgba& color) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, color.r, color.g, color.b, color.a);
    // The same colour with only its alpha at zero, so the glow fades out without shifting in hue.
    cairo_pattern_add_color_stop_rgba(glow, 1, color.r, color.g, color.b, 0);
    CirclePath(cr, x, y, radius);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    // Drops only this function's reference; the context holds its own for as long as the pattern
    // is its source.
    cairo_pattern_destroy(glow);
}

void PaintPlayButton(const Canvas& canvas, const Rect& body) {
    cairo_t* cr = canvas.cr();
    const double radius = body.h / 2;
    // The radius grows by the same 12 pixels as the box, which keeps the halo equally wide round
    // the curved ends.
    RoundedRectPath(cr, body.Inset(-12), radius + 12);
    SetColor(cr, Hex(0xFFFFFF, 0.22));
    cairo_fill(cr);
    const RaisedShape shape{body, radius, body.h * 0.1};
    PaintRaised(canvas, shape, kPlayColors, false);
    // Asked for with the same shape and flag as PaintRaised, so the triangle is centred on the
    // face as painted and not on the whole body.
    const Rect face = FaceOf(shape, false);
    // The triangle, its centre of mass on the face's centre, over a darker copy a little lower.
    const double size = face.h * 0.52, x = face.CentreX(), y = face.CentreY();
    auto triangle = [&](double dy) {
        cairo_move_to(cr, x - size * 0.36, y - size * 0.5 + dy);
        cairo_line_to(cr, x + size * 0.56, y + dy);
        cairo_line_to(cr, x - size * 0.36, y + size * 0.5 + dy);
        cairo_close_path(cr);
    };
    // The round-joined stroke in the fill's own colour is what rounds the triangle's corners. It
    // also grows the triangle by half the line width, 0.08 of `size`, on every side.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.16);
    triangle(4);
    SetColor(cr, Hex(0xA84E00, 0.55));
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    triangle(0);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

Status PaintLetterTile(const Canvas& canvas, const ArtTools& tools, const Rect& tile, TileLook look,
                       const std::string& letter) {
    cairo_t* cr = canvas.cr();
    const TileColors colors = TileColorsOf(look);
    const double radius = tile.w * 0.18;
    // Empty tiles lie flat: a see-through face in a border (the lip colour).
    if (look == TileLook::EmptyKey || look == TileLook::EmptySlot) {
        FillRounded(cr, tile, radius, colors.body.faceTop);
        RoundedRectPath(cr, tile.Inset(2), radius - 2);
        cairo_set_line_width(cr, 3);
        SetColor(cr, colors.body.lip);
        cairo_stroke(cr);
        return Ok{};
    }
    const RaisedShape shape{tile, radius, tile.h * 0.06};
    PaintRaised(canvas, shape, colors.body, false);
    if (letter.empty()) return Ok{};
    const Rect face = FaceOf(shape, false);
    return PaintText(cr, tools, letter, static_cast<int>(face.h * 0.62), face.CentreX(), face.CentreY(),
                     colors.letter);
}

// Both masks are rendered before anything is painted, so a failed render leaves the canvas as it
// was. The text is centred by the ink of the plain letters, with or without an outline.
Status PaintText(cairo_t* cr, const ArtTools& tools, const std::string& utf8, int size, double x, double y,
                 const Rgba& color, int outline, const Rgba& rim) {
    QUORP_TRY(fill, tools.text.Render(utf8, size));
    const Rect ink = InkBounds(fill->get());
    // Whole-pixel offsets keep the font's own antialiasing.
    const double left = std::round(x - ink.w / 2 - ink.x), top = std::round(y - ink.h / 2 - ink.y);
    if (outline > 0) {
        QUORP_TRY(grown, tools.text.Render(utf8, size, outline));
        SetColor(cr, rim);
        // The outlined mask is larger by `outline` on each side, so it starts that much further up
        // and left to line up with the letters painted over it.
        cairo_mask_surface(cr, grown->get(), left - outline, top - outline);
    }
    SetColor(cr, color);
    cairo_mask_surface(cr, fill->get(), left, top);
    return Ok{};
}

Status PaintStarRow(cairo_t* cr, const ArtTools& tools, double x, double y, double size) {
    for (int i = 0; i < 5; ++i) {
        // Stars stand 1.1 sizes apart, and the last term is half the gap between them. For x = 450
        // and size 100 the left edges are 180, 290, 400, 510 and 620, so the row runs from 180 to
        // 720, even about 450.
        const double left = x + (i - 2.5) * size * 1.1 + size * 0.05;
        if (Status drawn = tools.emoji.Draw(cr, "star", {left, y - size / 2, size, size}); !drawn)
            return drawn;
    }
    return Ok{};
}

// Stickers are painted in list order, so where two overlap the later one is on top.
Status PaintStickers(cairo_t* cr, const ArtTools& tools, std::initializer_list<Sticker> stickers) {
    for (const Sticker& sticker : stickers) {
        if (Status drawn = tools.emoji.Draw(cr, sticker.emoji, sticker.box, sticker.degrees); !drawn)
            return drawn;
    }
    return Ok{};
}

}  // namespace quorp::art
