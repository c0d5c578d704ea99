#include "tools/pack/picture_framing.h"

#include <algorithm>
#include <cmath>

#include "game/pack/first_view.h"

namespace quorp {
namespace {

constexpr int kGridSteps = 16;    // detail points tried: a 17 x 17 grid over the drawn box
constexpr int kViewSamples = 96;  // the first view is measured on this many samples a side
// The search takes the largest drawing whose first view is this plain or less: well under the
// fair limit, so that JPEG's rounding cannot tip it over, and a clear feature is in view.
constexpr double kWantedShare = 0.75;

// The first view of `sketch` when (x, y) of the drawing lies at the picture's centre with `half`
// drawing pixels to each side, sampled at the nearest pixel.
Texture SampleView(const Texture& sketch, double x, double y, double half, const std::uint8_t* background) {
    Texture view;
    view.width = view.height = kViewSamples;
    view.rgba.resize(static_cast<std::size_t>(kViewSamples) * kViewSamples * 4);
    for (int j = 0; j < kViewSamples; ++j) {
        const int sy = static_cast<int>(std::floor(y + ((j + 0.5) / kViewSamples * 2 - 1) * half));
        for (int i = 0; i < kViewSamples; ++i) {
            const int sx = static_cast<int>(std::floor(x + ((i + 0.5) / kViewSamples * 2 - 1) * half));
            const bool inside = sx >= 0 && sy >= 0 && sx < sketch.width && sy < sketch.height;
            const std::uint8_t* from =
                inside ? &sketch.rgba[(static_cast<std::size_t>(sy) * sketch.width + sx) * 4] : background;
            std::copy(from, from + 4, &view.rgba[(static_cast<std::size_t>(j) * kViewSamples + i) * 4]);
        }
    }
    return view;
}

// Whether framing a is the better pick: a wanted one before any other; among wanted ones the
// biggest drawing, among the others the plainest view last; then the less plain view, then the
// point nearer the middle.
bool Better(const Framing& a, double a_off_middle, const Framing& b, double b_off_middle) {
    const bool a_wanted = a.first_view_share <= kWantedShare, b_wanted = b.first_view_share <= kWantedShare;
    if (a_wanted != b_wanted) return a_wanted;
    if (a_wanted && a.scale != b.scale) return a.scale > b.scale;
    if (a.first_view_share != b.first_view_share) return a.first_view_share < b.first_view_share;
    return a_off_middle < b_off_middle;
}

}  // namespace

Framing FrameDrawing(const Texture& sketch, const DrawnBox& box, int size, float zoom) {
    const double width = box.right - box.left, height = box.bottom - box.top;
    const double longer = std::max(width, height);
    const double reach = size * (0.5 - kMarginFraction);  // from the centre to the margin
    const double centred_scale = 2 * reach / longer;
    const double view_side = size / std::max(zoom, 1.0f);
    const double min_scale = std::min(centred_scale, kMinDrawingViews * view_side / longer);
    const std::uint8_t background[4] = {kPictureBackground[0], kPictureBackground[1], kPictureBackground[2],
                                        255};

    Framing best;
    double best_off_middle = 0;
    bool found = false;
    for (int gy = 0; gy <= kGridSteps; ++gy) {
        for (int gx = 0; gx <= kGridSteps; ++gx) {
            const double fx = static_cast<double>(gx) / kGridSteps, fy = static_cast<double>(gy) / kGridSteps;
            const double x = box.left + fx * width, y = box.top + fy * height;
            // the farthest edge of the drawn box from the point stays inside the margin
            const double scale =
                std::min({centred_scale, reach / std::max({x - box.left, box.right - x, 1e-9}),
                          reach / std::max({y - box.top, box.bottom - y, 1e-9})});
            if (scale < min_scale * (1 - 1e-9)) continue;
            Framing framing{scale, x, y,
                            CommonColourShare(SampleView(sketch, x, y, view_side / 2 / scale, background),
                                              {0, 0, kViewSamples})};
            const double off_middle = std::abs(fx - 0.5) + std::abs(fy - 0.5);
            if (!found || Better(framing, off_middle, best, best_off_middle)) {
                best = framing;
                best_off_middle = off_middle;
                found = true;
            }
        }
    }
    return best;
}

}  // namespace quorp
