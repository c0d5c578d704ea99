#pragma once
// Fitting the 1080 x 1920 canvas into a window of any shape: the canvas keeps its aspect, scaled
// as large as it fits and centred, with black bars on the remaining sides.
#include <optional>

#include "engine/geometry.h"

namespace quorp {

// Where the canvas sits in the renderer's output, in output pixels.
struct Letterbox {
    float scale = 1;  // output pixels per canvas unit
    float left = 0;   // output x of the canvas' left edge
    float top = 0;    // output y of the canvas' top edge
};

Letterbox FitCanvas(int outputWidth, int outputHeight);

struct PixelBox {
    float x = 0, y = 0, width = 0, height = 0;
};

// A canvas rectangle (y up) in output pixels (y down).
PixelBox CanvasToOutput(const Letterbox& box, const Rect& rect);
// An output pixel position on the canvas; nothing when it lies on a bar outside the canvas.
std::optional<Vec2> OutputToCanvas(const Letterbox& box, float outputX, float outputY);

// Window sizes are in points and the output in pixels; they differ on high-DPI screens.
struct WindowMetrics {
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
};

// A window position in points (mouse events) on the canvas, or nothing on a bar.
std::optional<Vec2> WindowToCanvas(const WindowMetrics& metrics, float windowX, float windowY);
// The window position in points of a canvas point (to inject clicks).
Vec2 CanvasToWindow(const WindowMetrics& metrics, Vec2 canvasPoint);

}  // namespace quorp
