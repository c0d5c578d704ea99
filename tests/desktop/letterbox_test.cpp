#include "platform/desktop/letterbox.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

struct FitCase {
    int width, height;
    float scale, left, top;
};

TEST(Letterbox, FitsTheCanvasCentredWithBars) {
    const FitCase cases[] = {
        {540, 960, 0.5f, 0, 0},     // the default window: no bars
        {1080, 1920, 1, 0, 0},      // high-DPI output of the default window
        {1000, 960, 0.5f, 230, 0},  // wider: bars left and right
        {540, 1200, 0.5f, 0, 120},  // taller: bars above and below
        {2160, 1920, 1, 540, 0},
    };
    for (const FitCase& c : cases) {
        Letterbox box = FitCanvas(c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.left, c.left) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.top, c.top) << c.width << "x" << c.height;
    }
}

TEST(Letterbox, CanvasRectangleLandsWithYDown) {
    Letterbox box = FitCanvas(540, 960);
    // The upper-left quarter of the canvas.
    PixelBox pixels = CanvasToOutput(box, Rect{{-540, 0}, {0, 960}});
    EXPECT_FLOAT_EQ(pixels.x, 0);
    EXPECT_FLOAT_EQ(pixels.y, 0);
    EXPECT_FLOAT_EQ(pixels.width, 270);
    EXPECT_FLOAT_EQ(pixels.height, 480);
}

struct WindowCase {
    WindowMetrics metrics;
    Vec2 window;
    std::optional<Vec2> canvas;
};

TEST(Letterbox, WindowPointsMapOntoTheCanvasOrOntoNothing) {
    const WindowCase cases[] = {
        {{540, 960, 540, 960}, {270, 480}, Vec2{0, 0}},
        {{540, 960, 540, 960}, {0, 0}, Vec2{-540, 960}},
        {{540, 960, 540, 960}, {540, 960}, Vec2{540, -960}},
        // High DPI: points are half the pixels, the mapping is the same.
        {{540, 960, 1080, 1920}, {135, 240}, Vec2{-270, 480}},
        // Bars beside a wide window hit nothing.
        {{1000, 960, 1000, 960}, {100, 480}, std::nullopt},
        {{1000, 960, 1000, 960}, {500, 480}, Vec2{0, 0}},
        {{540, 1200, 540, 1200}, {270, 60}, std::nullopt},
    };
    for (const WindowCase& c : cases) {
        std::optional<Vec2> got = WindowToCanvas(c.metrics, c.window.x, c.window.y);
        ASSERT_EQ(got.has_value(), c.canvas.has_value()) << c.window.x << "," << c.window.y;
        if (!got) continue;
        EXPECT_NEAR(got->x, c.canvas->x, 1e-3) << c.window.x << "," << c.window.y;
        EXPECT_NEAR(got->y, c.canvas->y, 1e-3) << c.window.x << "," << c.window.y;
        // And back again.
        Vec2 back = CanvasToWindow(c.metrics, *got);
        EXPECT_NEAR(back.x, c.window.x, 1e-3);
        EXPECT_NEAR(back.y, c.window.y, 1e-3);
    }
}

}  // namespace
}  // namespace quorp
