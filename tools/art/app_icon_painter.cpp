#include "tools/art/painters.h"

namespace quorp::art {

// Drawn in proportions of the canvas, so each size of the icon is painted sharp rather than scaled.
Status PaintAppIcon(const Canvas& canvas, const ArtTools& tools) {
    cairo_t* cr = canvas.cr();
    const double size = canvas.width();
    const Rect body{size * 0.04, size * 0.04, size * 0.92, size * 0.92};
    const double radius = size * 0.2;
    FillRoundedGradient(cr, body, radius, Hex(0x2F5A96), Hex(0x1B2A49));
    const Rect gloss{body.x + size * 0.03, body.y + size * 0.025, body.w - size * 0.06, body.h * 0.45};
    RoundedRectPath(cr, gloss, radius * 0.85);
    SetVerticalGradient(cr, gloss, Rgba{1, 1, 1, 0.22}, Rgba{1, 1, 1, 0});
    cairo_fill(cr);
    // A white card, the level's picture, under the magnifier that zooms out of its detail.
    const Rect card{size * 0.2, size * 0.24, size * 0.6, size * 0.52};
    FillRounded(cr, card, size * 0.06, Hex(0xFFFFFF));
    if (Status drawn = tools.emoji.Draw(cr, "magnifying-glass-tilted-left",
                                        {size * 0.26, size * 0.22, size * 0.5, size * 0.5});
        !drawn)
        return drawn;
    return tools.emoji.Draw(cr, "star", {size * 0.6, size * 0.6, size * 0.3, size * 0.3});
}

}  // namespace quorp::art
