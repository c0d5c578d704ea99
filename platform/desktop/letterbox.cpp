/*
 * Converts between window points, output pixels with y down from the top left, and canvas units
 * with y up from the centre. Window conversions go through output pixels, using the scale and
 * offsets of FitCanvas, and the two directions undo each other.
 */
#include "platform/desktop/letterbox.h"

#include <algorithm>

namespace quorp {

Letterbox FitCanvas(int outputWidth, int outputHeight) {
    Letterbox box;
    // The smaller ratio fits both ways: an output of 1920 x 1080 gives 0.5625, a canvas 607.5
    // pixels wide and bars of 656.25 on the left and right.
    box.scale = std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight);
    box.left = (outputWidth - kCanvasWidth * box.scale) / 2;
    box.top = (outputHeight - kCanvasHeight * box.scale) / 2;
    return box;
}

PixelBox CanvasToOutput(const Letterbox& box, const Rect& rect) {
    // The y axis flips, so the rectangle's top edge, max.y, gives the box's y.
    return {box.left + (rect.min.x + kCanvasWidth / 2) * box.scale,
            box.top + (kCanvasHeight / 2 - rect.max.y) * box.scale, rect.width() * box.scale,
            rect.height() * box.scale};
}

std::optional<Vec2> OutputToCanvas(const Letterbox& box, float outputX, float outputY) {
    // An output without width or height has scale 0, which must not reach the divisions below.
    if (box.scale <= 0) return std::nullopt;
    Vec2 point{(outputX - box.left) / box.scale - kCanvasWidth / 2,
               kCanvasHeight / 2 - (outputY - box.top) / box.scale};
    Rect canvas{{-kCanvasWidth / 2, -kCanvasHeight / 2}, {kCanvasWidth / 2, kCanvasHeight / 2}};
    if (!canvas.Contains(point)) return std::nullopt;
    return point;
}

namespace {
Vec2 PixelsPerPoint(const WindowMetrics& m) {
    // A ratio of 1 avoids dividing by an empty window's size.
    if (m.windowWidth <= 0 || m.windowHeight <= 0) return {1, 1};
    return {static_cast<float>(m.outputWidth) / m.windowWidth,
            static_cast<float>(m.outputHeight) / m.windowHeight};
}
}  // namespace

std::optional<Vec2> WindowToCanvas(const WindowMetrics& metrics, float windowX, float windowY) {
    Vec2 ratio = PixelsPerPoint(metrics);
    return OutputToCanvas(FitCanvas(metrics.outputWidth, metrics.outputHeight), windowX * ratio.x,
                          windowY * ratio.y);
}

Vec2 CanvasToWindow(const WindowMetrics& metrics, Vec2 canvasPoint) {
    Letterbox box = FitCanvas(metrics.outputWidth, metrics.outputHeight);
    Vec2 ratio = PixelsPerPoint(metrics);
    float outputX = box.left + (canvasPoint.x + kCanvasWidth / 2) * box.scale;
    float outputY = box.top + (kCanvasHeight / 2 - canvasPoint.y) * box.scale;
    return {outputX / ratio.x, outputY / ratio.y};
}

}  // namespace quorp
