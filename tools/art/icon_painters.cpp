#include <algorithm>
#include <cstdint>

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

// Turns the canvas into shades of a cool grey, keeping the drawing's light and dark parts. Integer
// arithmetic on the premultiplied bytes, so the same drawing gives the same bytes.
void Desaturate(const Canvas& canvas) {
    cairo_surface_t* surface = canvas.surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Light, dimmed to 80 %, with a touch of blue; premultiplied values never pass alpha.
            const std::uint32_t light = (r * 77 + g * 150 + b * 29) >> 8;
            const std::uint32_t grey = light * 80 / 100;
            const std::uint32_t blue = std::min(a, grey * 112 / 100);
            row[x] = (a << 24) | (grey << 16) | (grey << 8) | blue;
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

Status PaintGreyIcon(const Canvas& canvas, const ArtTools& tools, const std::string& emoji) {
    Status painted = PaintIcon(canvas, tools, emoji, false);
    if (!painted) return painted;
    Desaturate(canvas);
    return Ok{};
}

Status PaintIcon(const Canvas& canvas, const ArtTools& tools, const std::string& emoji, bool slashed,
                 double degrees) {
    // The drawing's ink, not its box, is centred and scaled to leave an even margin.
    QUORP_TRY(ink, tools.emoji.InkBox(emoji, degrees));
    const double w = canvas.width(), h = canvas.height();
    const double size = std::min(w, h) * 0.86 / std::max(ink->w, ink->h);
    const Rect box{w / 2 - ink->CentreX() * size, h / 2 - ink->CentreY() * size, size, size};
    Status drawn = tools.emoji.Draw(canvas.cr(), emoji, box, degrees);
    if (!drawn) return drawn;
    if (slashed) PaintSlash(canvas);
    return Ok{};
}

}  // namespace quorp::art
