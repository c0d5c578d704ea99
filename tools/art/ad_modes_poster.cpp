// The poster of the game itself: a zoomed picture in its frame, the answer row half spelt, a few
// keys with the tutorial's hand, stars flying to the counter, the four modes as medals and the play
// button.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/art/ad_kit.h"
#include "tools/art/shapes.h"

namespace quorp::art {
namespace {

constexpr Rect kPicture{130, 250, 640, 470};
constexpr double kPictureBorder = 20, kPictureRadius = 48;
// The picture's word, in its emoji and its letters.
constexpr const char* kPictureEmoji = "panda";
// Straddles the picture's top right corner at (770, 250), so it has to be painted after the
// picture.
constexpr Rect kCounter{596, 212, 236, 88};

Status PaintPicture(const Canvas& canvas, const ArtTools& tools) {
    cairo_t* cr = canvas.cr();
    DropShadow(
        canvas, [](cairo_t* c) { RoundedRectPath(c, kPicture, kPictureRadius); }, 0, 8, 16, kShadow);
    FillRoundedGradient(cr, kPicture, kPictureRadius, Hex(0xFFFFFF), Hex(0xEDF2F9));
    const Rect hole = kPicture.Inset(kPictureBorder);
    // 48 - 20 + 4 = 32, a little rounder than an even border would give.
    constexpr double holeRadius = kPictureRadius - kPictureBorder + 4;
    cairo_save(cr);
    RoundedRectPath(cr, hole, holeRadius);
    cairo_clip(cr);
    FillRoundedGradient(cr, hole, 0, Hex(0xBFE6A8), Hex(0x7CC576));
    // Enlarged so that the face only just fits, as on a level's first looks.
    Status drawn = tools.emoji.Draw(cr, kPictureEmoji, {hole.CentreX() - 390, hole.y - 250, 780, 780}, -6);
    // Restored before the check, so a failure leaves no clip behind. The magnifying glass below
    // also needs the clip gone, as it hangs over the frame's lower left corner.
    cairo_restore(cr);
    if (!drawn) return drawn;
    RoundedRectPath(cr, hole, holeRadius);
    cairo_set_line_width(cr, 3);
    SetColor(cr, Hex(0xC3CFE2));
    cairo_stroke(cr);
    return tools.emoji.Draw(cr, "magnifying-glass-tilted-left", {78, 596, 170, 170}, -12);
}

// The header's star counter: a navy pill with a star and the stars earned.
Status PaintCounter(const Canvas& canvas, const ArtTools& tools) {
    cairo_t* cr = canvas.cr();
    const double radius = kCounter.h / 2;
    DropShadow(
        canvas, [](cairo_t* c) { RoundedRectPath(c, kCounter, kCounter.h / 2); }, 0, 6, 12, kShadow);
    FillRounded(cr, kCounter, radius, Hex(0xFFFFFF));
    FillRoundedGradient(cr, kCounter.Inset(6), radius - 6, Hex(0x223C72), Hex(0x12203F));
    // At 100 the star's box is taller than the 88 pill and sticks out above and below. The number
    // is centred 160 in to leave it room.
    if (Status star = tools.emoji.Draw(cr, "star", {kCounter.x + 4, kCounter.y - 8, 100, 100}, -10); !star)
        return star;
    return PaintText(cr, tools, "120", 52, kCounter.x + 160, kCounter.CentreY(), Hex(0xFFD54A));
}

// Stars on their way from the answer row up to the counter, each with a fading trail.
Status PaintFlyingStars(const Canvas& canvas, const ArtTools& tools) {
    cairo_t* cr = canvas.cr();
    struct Point {
        double x, y;
    };
    const Point from{760, 790}, bend{900, 560}, to{700, 300};
    // A quadratic curve: t = 0 gives `from`, t = 1 gives `to`, and halfway it passes (815, 552.5),
    // pulled towards `bend` without reaching it.
    auto at = [&](double t) {
        const double u = 1 - t;
        return Point{u * u * from.x + 2 * u * t * bend.x + t * t * to.x,
                     u * u * from.y + 2 * u * t * bend.y + t * t * to.y};
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const std::array<double, 3> stars = {0.3, 0.58, 0.84};
    for (const double t : stars) {
        // The trail is laid from its far end, so bigger, brighter dots cover fainter ones. It
        // starts 0.2 behind the star with radius 2 and opacity 0.02; both would fall below zero
        // from i = 46, which bounds its length.
        for (int i = 40; i >= 1; --i) {
            const Point p = at(t - i * 0.005);
            CirclePath(cr, p.x, p.y, 16 - i * 0.35);
            SetColor(cr, Hex(0xFFF3B0, 0.16 - i * 0.0035));
            cairo_fill(cr);
        }
        const Point p = at(t);
        // Stars grow and turn along the way: size 65.8 and 27 degrees at 0.3, size 79.84 and 75.6
        // degrees at 0.84.
        const double size = 58 + t * 26;
        if (Status drawn = tools.emoji.Draw(cr, "star", {p.x - size / 2, p.y - size / 2, size, size}, t * 90);
            !drawn)
            return drawn;
    }
    for (const Point p : {Point{812, 720}, Point{842, 470}, Point{610, 330}}) {
        SparklePath(cr, p.x, p.y, 16);
        SetColor(cr, Hex(0xFFFFFF, 0.9));
        cairo_fill(cr);
    }
    return Ok{};
}

Status PaintAnswerRow(const Canvas& canvas, const ArtTools& tools) {
    struct Slot {
        TileLook look;
        const char* letter;
    };
    // Spells the word of kPictureEmoji. The open slots stand for D and A, both offered in
    // PaintKeys, so another picture needs other letters in both places.
    const std::array<Slot, 5> row = {Slot{TileLook::Slot, "P"}, Slot{TileLook::Slot, "A"},
                                     Slot{TileLook::Revealed, "N"}, Slot{TileLook::EmptySlot, ""},
                                     Slot{TileLook::EmptySlot, ""}};
    constexpr double size = 104, gap = 14, y = 748;
    // Five tiles and four gaps make 576, so the row starts at 162, centred on the 900 wide poster.
    const double left = 450 - (row.size() * size + (row.size() - 1) * gap) / 2;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Rect tile{left + static_cast<double>(i) * (size + gap), y, size, size};
        if (Status drawn = PaintLetterTile(canvas, tools, tile, row[i].look, row[i].letter); !drawn)
            return drawn;
    }
    return Ok{};
}

Status PaintKeys(const Canvas& canvas, const ArtTools& tools) {
    cairo_t* cr = canvas.cr();
    const Rect tray{120, 880, 660, 128};
    FillRounded(cr, tray, 34, Hex(0xFFFFFF, 0.16));
    const std::array<const char*, 6> keys = {"d", "k", "", "a", "e", "s"};
    constexpr double size = 92, gap = 12;
    // Six keys and five gaps make 612, which leaves 24 free at either end of the tray.
    const double left = tray.CentreX() - (keys.size() * size + (keys.size() - 1) * gap) / 2;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Rect key{left + static_cast<double>(i) * (size + gap), tray.y + 16, size, size};
        // An empty string marks a used key. The test reads the first character, so an entry must
        // not be null.
        const TileLook look = *keys[i] ? TileLook::Key : TileLook::EmptyKey;
        if (Status drawn = PaintLetterTile(canvas, tools, key, look, keys[i]); !drawn) return drawn;
    }
    return Ok{};
}

// A mode's medal: a disc in the mode's colours on a gold rim, over two ribbon tails.
Status PaintMedal(const Canvas& canvas, const ArtTools& tools, double x, double y, Mode mode) {
    cairo_t* cr = canvas.cr();
    constexpr double radius = 54;
    const RaisedColors colors = ModeColors(mode);
    // `side` mirrors one ribbon tail into the other. Each starts at the medal's centre height,
    // where the disc painted later hides it, and ends 34 below the disc with a notch 14 deep. One
    // fill after the loop paints both.
    for (const double side : {-1.0, 1.0}) {
        const double inner = x + side * 6, outer = x + side * 46, bottom = y + radius + 34;
        cairo_move_to(cr, inner, y);
        cairo_line_to(cr, inner + side * 26, y);
        cairo_line_to(cr, outer, bottom);
        cairo_line_to(cr, outer - side * 16, bottom - 14);
        cairo_line_to(cr, outer - side * 34, bottom);
        cairo_close_path(cr);
    }
    SetColor(cr, colors.lip);
    cairo_fill(cr);
    DropShadow(
        canvas, [&](cairo_t* c) { CirclePath(c, x, y, radius); }, 0, 5, 10, kShadow);
    CirclePath(cr, x, y, radius);
    SetVerticalGradient(cr, {x - radius, y - radius, 2 * radius, 2 * radius}, Hex(0xFFE88F), Hex(0xE79B0C));
    cairo_fill(cr);
    // A rim of 9 stays gold, and the white line runs at radius 40 inside the face of 45.
    const double face = radius - 9;
    CirclePath(cr, x, y, face);
    SetVerticalGradient(cr, {x - face, y - face, 2 * face, 2 * face}, colors.faceTop, colors.faceBottom);
    cairo_fill(cr);
    CirclePath(cr, x, y, face - 5);
    cairo_set_line_width(cr, 3);
    SetColor(cr, Hex(0xFFFFFF, 0.6));
    cairo_stroke(cr);

    return DrawModeEmblem(cr, tools, mode, x, y, 0.63);
}

}  // namespace

// Calls run from back to front, so their order decides what overlaps: the card and rays lie under
// the logo and picture, the counter goes over the picture's corner and the hand over the button.
// The first failure returns at once and leaves the poster partly painted.
Status PaintAdModes(const Canvas& canvas, const ArtTools& tools) {
    const Rect face = PaintPosterCard(canvas, Hex(0x3467B4), Hex(0x1B2A49), 0xAD0DE5);
    PaintRays(canvas.cr(), face.CentreX(), 480, 620, 18, Hex(0xFFFFFF, 0.10));
    // 900 x 360 and 520 x 208 have the same proportions, so the logo shrinks to about 0.58 without
    // stretching.
    Status logo = PaintScaled(canvas, 900, 360, {175, 22, 520, 208},
                              [&](const Canvas& piece) { return PaintLogo(piece, tools); });
    if (!logo) return logo;
    if (Status drawn = PaintPicture(canvas, tools); !drawn) return drawn;
    if (Status drawn = PaintAnswerRow(canvas, tools); !drawn) return drawn;
    if (Status drawn = PaintFlyingStars(canvas, tools); !drawn) return drawn;
    if (Status drawn = PaintCounter(canvas, tools); !drawn) return drawn;
    if (Status drawn = PaintKeys(canvas, tools); !drawn) return drawn;
    const std::array<Mode, 4> modes = {Mode::Easy, Mode::Medium, Mode::Hard, Mode::Special};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        // Offsets of -1.5 to 1.5 steps of 150 put the medals at 225, 375, 525 and 675.
        const double x = 450 + (static_cast<double>(i) - 1.5) * 150;
        if (Status drawn = PaintMedal(canvas, tools, x, 1074, modes[i]); !drawn) return drawn;
    }
    PaintPlayButton(canvas, {240, 1170, 420, 114});
    // The tutorial's hand, tapping the button.
    return tools.emoji.Draw(canvas.cr(), "backhand-index-pointing-up-default", {574, 1196, 118, 118}, -24);
}

}  // namespace quorp::art
