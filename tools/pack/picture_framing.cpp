#include "tools/pack/picture_framing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/pack/first_view.h"

namespace quorp {
namespace {

constexpr int kGridSteps = 16;    // detail points tried: a 17 x 17 grid over the drawn box
constexpr int kViewSamples = 96;  // the first view is measured on this many samples a side
// The search takes the largest drawing whose first view is this plain or less: well under the
// fair limit, so that JPEG's rounding cannot tip it over, and a clear feature is in view.
constexpr double kWantedShare = 0.75;
// ...and whose first view is at least half drawing: a view mostly of background with a sliver of
// the drawing's outline shows where the drawing ends, not what it is.
constexpr double kWantedDrawing = 0.5;

struct View {
    double share;    // of its most common colour
    double drawing;  // of the drawing (the rest is background)
};

// The first view of `sketch` when (x, y) of the drawing lies at the picture's centre with `half`
// drawing pixels to each side, sampled at the nearest pixel.
View MeasureView(const Texture& sketch, double x, double y, double half) {
    Texture view;
    view.width = view.height = kViewSamples;
    view.rgba.resize(static_cast<std::size_t>(kViewSamples) * kViewSamples * 4);
    const std::uint8_t background[4] = {kPictureBackground[0], kPictureBackground[1], kPictureBackground[2],
                                        0};
    int drawn = 0;
    for (int j = 0; j < kViewSamples; ++j) {
        const int sy = static_cast<int>(std::floor(y + ((j + 0.5) / kViewSamples * 2 - 1) * half));
        for (int i = 0; i < kViewSamples; ++i) {
            const int sx = static_cast<int>(std::floor(x + ((i + 0.5) / kViewSamples * 2 - 1) * half));
            const bool inside = sx >= 0 && sy >= 0 && sx < sketch.width && sy < sketch.height;
            const std::uint8_t* from =
                inside ? &sketch.rgba[(static_cast<std::size_t>(sy) * sketch.width + sx) * 4] : background;
            drawn += from[3] >= kVisibleAlpha;
            std::copy(from, from + 4, &view.rgba[(static_cast<std::size_t>(j) * kViewSamples + i) * 4]);
        }
    }
    return {CommonColourShare(view, {0, 0, kViewSamples}),
            static_cast<double>(drawn) / (kViewSamples * kViewSamples)};
}

struct Candidate {
    Framing framing;
    View view;
    double off_middle;  // of the point, in fractions of the box, across plus down
};

// 0 for a first view clear and mostly drawing, 1 for one clear only, 2 for the rest.
int Tier(const View& view) {
    if (view.share > kWantedShare) return 2;
    return view.drawing >= kWantedDrawing ? 0 : 1;
}

// Whether a is the better pick: the better tier; within the first two the biggest drawing, within
// the last the least plain view; then the less plain view, the point nearer the middle.
bool Better(const Candidate& a, const Candidate& b) {
    const int a_tier = Tier(a.view), b_tier = Tier(b.view);
    if (a_tier != b_tier) return a_tier < b_tier;
    if (a_tier < 2 && a.framing.scale != b.framing.scale) return a.framing.scale > b.framing.scale;
    if (a.view.share != b.view.share) return a.view.share < b.view.share;
    return a.off_middle < b.off_middle;
}

struct Geometry {
    DrawnBox box;
    double width, height;
    double reach;      // from the picture's centre to its margin
    double view_side;  // of the first view, in picture pixels
    double centred_scale, min_scale;

    Geometry(const DrawnBox& drawn, int size, float zoom)
        : box(drawn),
          width(drawn.right - drawn.left),
          height(drawn.bottom - drawn.top),
          reach(size * (0.5 - kMarginFraction)),
          view_side(size / static_cast<double>(std::max(zoom, 1.0f))),
          centred_scale(2 * reach / std::max(width, height)),
          min_scale(std::min(centred_scale, kMinDrawingViews * view_side / std::max(width, height))) {}

    // The largest scale that keeps the drawn box inside the margin with (x, y) at the centre.
    double ScaleAt(double x, double y) const {
        return std::min({centred_scale, reach / std::max({x - box.left, box.right - x, 1e-9}),
                         reach / std::max({y - box.top, box.bottom - y, 1e-9})});
    }

    Candidate At(const Texture& sketch, double fx, double fy) const {
        const double x = box.left + fx * width, y = box.top + fy * height;
        const double scale = ScaleAt(x, y);
        const View view = MeasureView(sketch, x, y, view_side / 2 / scale);
        return {{scale, x, y, view.share}, view, std::abs(fx - 0.5) + std::abs(fy - 0.5)};
    }
};

// `f` moved towards the middle as far as needed for the drawing to keep min_scale along an axis of
// `length` drawing pixels.
double WithinReach(double f, double length, const Geometry& geometry) {
    const double most = std::max(0.0, geometry.reach / geometry.min_scale / length - 0.5);
    return std::clamp(f, 0.5 - most, 0.5 + most);
}

}  // namespace

Framing FrameDrawing(const Texture& sketch, const DrawnBox& box, int size, float zoom,
                     std::optional<DetailPoint> detail) {
    const Geometry geometry(box, size, zoom);
    if (detail) {
        return geometry
            .At(sketch, WithinReach(detail->across, geometry.width, geometry),
                WithinReach(detail->down, geometry.height, geometry))
            .framing;
    }
    // A middle that already shows a clear clue, mostly of the drawing, keeps the drawing centred
    // and at its biggest; only the others are searched.
    Candidate best = geometry.At(sketch, 0.5, 0.5);
    if (Tier(best.view) == 0) return best.framing;
    for (int gy = 0; gy <= kGridSteps; ++gy) {
        for (int gx = 0; gx <= kGridSteps; ++gx) {
            const double fx = static_cast<double>(gx) / kGridSteps, fy = static_cast<double>(gy) / kGridSteps;
            const double x = box.left + fx * geometry.width, y = box.top + fy * geometry.height;
            if (geometry.ScaleAt(x, y) < geometry.min_scale * (1 - 1e-9)) continue;
            const Candidate candidate = geometry.At(sketch, fx, fy);
            if (Better(candidate, best)) best = candidate;
        }
    }
    return best.framing;
}

}  // namespace quorp
