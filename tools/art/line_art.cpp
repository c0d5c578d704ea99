/*
 * Turns a drawing into line art in place, in two passes over its pixels. The first copies each
 * pixel, as seen on white paper, into a separate buffer along with its alpha; the second measures
 * how sharply that copy changes around each pixel and writes white or line colour back to the
 * canvas. The copy is needed because the second pass reads neighbours that it has already
 * overwritten on the surface.
 */
#include "tools/art/line_art.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace quorp::art {
namespace {

// A pixel seen over white paper, and how much of it is drawn: four channels of 0..255.
using Sample = std::array<int, 4>;

// Edge strength below which colours count as the same, and the span over which a line darkens.
constexpr int kEdgeFloor = 60, kEdgeSpan = 180;

}  // namespace

void ToLineArt(const Canvas& canvas, const Rgba& line) {
    cairo_surface_t* surface = canvas.surface();
    // Finishes pending cairo drawing before the bytes are read directly; the mark_dirty at the end
    // tells cairo that they changed.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = canvas.width(), h = canvas.height();

    std::vector<Sample> paper(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            // A clear pixel becomes {255, 255, 255, 0}, and a half-covered red of (128, 0, 0) with
            // alpha 128 becomes {255, 127, 127, 128}.
            const int a = static_cast<int>(p >> 24);
            // Premultiplied colour over white adds the white that shows through.
            paper[static_cast<std::size_t>(y) * w + x] = {static_cast<int>((p >> 16) & 0xFF) + 255 - a,
                                                          static_cast<int>((p >> 8) & 0xFF) + 255 - a,
                                                          static_cast<int>(p & 0xFF) + 255 - a, a};
        }
    }
    // Coordinates beyond the canvas read the nearest border pixel, so the canvas border itself
    // makes no line.
    auto at = [&](int x, int y, int c) {
        return paper[static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)]
                    [static_cast<std::size_t>(c)];
    };
    // The line's own alpha is not used; coverage comes from the drawing and the edge strength.
    const int lineR = static_cast<int>(line.r * 255), lineG = static_cast<int>(line.g * 255),
              lineB = static_cast<int>(line.b * 255);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            int edge = 0;
            for (int c = 0; c < 4; ++c) {
                // Sobel differences, right minus left here and below minus above next, with the
                // middle neighbour counted twice. A full upright step from 0 to 255 gives 4 * 255
                // = 1020.
                const int gx = at(x + 1, y - 1, c) + 2 * at(x + 1, y, c) + at(x + 1, y + 1, c) -
                               at(x - 1, y - 1, c) - 2 * at(x - 1, y, c) - at(x - 1, y + 1, c);
                const int gy = at(x - 1, y + 1, c) + 2 * at(x, y + 1, c) + at(x + 1, y + 1, c) -
                               at(x - 1, y - 1, c) - 2 * at(x, y - 1, c) - at(x + 1, y - 1, c);
                // The strongest channel decides. Alpha is one of them, so a white shape on a clear
                // ground still gets an outline although both look white on paper.
                edge = std::max(edge, std::abs(gx) + std::abs(gy));
            }
            // Strength 60 or less gives no ink, 150 gives 90 * 255 / 180 = 127, and 240 or more
            // gives full ink.
            const int ink = std::clamp((edge - kEdgeFloor) * 255 / kEdgeSpan, 0, 255);
            // The line may spill onto clear pixels beside the drawing, while pixels without ink
            // keep their coverage.
            const int alpha = std::max(at(x, y, 3), ink);
            // White blended towards the line's colour, then premultiplied by the coverage.
            auto channel = [&](int lineValue) {
                // For a black line with ink 127, the blend is 128; at alpha 127 it is stored as
                // 128 * 127 / 255 = 63. The blend never exceeds 255, so the result stays within
                // alpha, as premultiplied pixels require.
                return static_cast<std::uint32_t>((255 * (255 - ink) + lineValue * ink) / 255 * alpha / 255);
            };
            row[x] = static_cast<std::uint32_t>(alpha) << 24 | channel(lineR) << 16 | channel(lineG) << 8 |
                     channel(lineB);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace quorp::art
