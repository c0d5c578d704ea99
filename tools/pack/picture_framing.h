#pragma once
// Where a drawing goes on a level picture's square. The game opens a level on the picture's centre
// at its start zoom, so the drawing is placed with its most telling detail there: the point of the
// drawing whose first view is the least one plain colour, as near the drawing's middle as will do
// (moving the point off the middle shrinks the drawing, which must stay whole in the picture).
#include <cstdint>
#include <optional>

#include "core/texture.h"

namespace quorp {

// A box of a drawing's pixels; right and bottom exclusive.
struct DrawnBox {
    int left, top, right, bottom;
};

// The drawing maps onto the picture as picture = (drawing - detail) * scale + picture centre.
struct Framing {
    double scale = 1;
    double detail_x = 0, detail_y = 0;  // the drawing's point at the picture's centre
    double first_view_share = 1;        // the first view's share of one colour, as the sketch shows it
};

inline constexpr std::uint8_t kPictureBackground[3] = {245, 240, 230};  // the light paper under every drawing
inline constexpr int kVisibleAlpha = 16;  // fainter pixels (soft shadows, antialiasing dust) are no drawing
inline constexpr double kMarginFraction = 0.08;  // free border around the drawing, each side

// The drawing is never shrunk below this many first views across its longer side: the first view
// shows at most two thirds of it, so it stays a detail to guess from.
inline constexpr double kMinDrawingViews = 1.5;

// A point of the drawn box in fractions of its width and height from its top left corner.
struct DetailPoint {
    double across = 0.5, down = 0.5;
};

// Picks the framing of `sketch` (the drawing over kPictureBackground, which lies all around it too,
// with the drawing's alpha) whose visible part is `box`, on a square picture of `size` pixels seen
// first at `zoom`. With `detail`, that point goes to the centre, moved towards the middle as far as
// the drawing's smallest size needs. The same sketch always gives the same framing.
Framing FrameDrawing(const Texture& sketch, const DrawnBox& box, int size, float zoom,
                     std::optional<DetailPoint> detail = std::nullopt);

}  // namespace quorp
