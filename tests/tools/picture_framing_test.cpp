#include "tools/pack/picture_framing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/formats.h"
#include "game/pack/first_view.h"
#include "tests/support/temp_folder.h"
#include "tools/pack/picture_render.h"

namespace quorp {
namespace {

constexpr float kZoom = 2.5f;

// A big flat orange disc with one dark spot near its lower edge: its centre is one colour.
constexpr const char* kSpottedDiscSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
    "<circle cx=\"50\" cy=\"50\" r=\"45\" fill=\"#e08020\"/>"
    "<circle cx=\"50\" cy=\"80\" r=\"12\" fill=\"#203060\"/></svg>";

bool IsBackground(const std::uint8_t* p) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(p[c] - kPictureBackground[c]) > 24) return false;
    }
    return true;
}

TEST(PictureFraming, PutsAnOffCentreDetailInTheFirstViewAndKeepsTheDrawingWhole) {
    testing::TempFolder folder;
    const std::filesystem::path svg = folder.Write("spotted_disc.svg", kSpottedDiscSvg);
    Result<LevelPicture> rendered = RenderLevelPicture(svg, kZoom);
    ASSERT_TRUE(rendered.ok()) << rendered.error().message;
    Result<Texture> picture = DecodeJpegPixels(rendered->jpeg);
    ASSERT_TRUE(picture.ok());
    ASSERT_EQ(picture->width, kLevelPictureSize);

    EXPECT_TRUE(IsFairFirstView(FirstViewShare(*picture, kZoom))) << FirstViewShare(*picture, kZoom);
    auto pixel = [&](int x, int y) {
        return &picture->rgba[(static_cast<std::size_t>(y) * picture->width + x) * 4];
    };
    const ViewSquare view = FirstViewSquare(*picture, kZoom);
    int spot = 0;  // dark blue pixels of the spot in the first view
    for (int y = view.top; y < view.top + view.side; ++y) {
        for (int x = view.left; x < view.left + view.side; ++x) spot += pixel(x, y)[2] > pixel(x, y)[0] + 40;
    }
    EXPECT_GT(spot, view.side * view.side / 20);

    // the whole disc inside the margin, and shrunk no further than one and a half first views
    int left = picture->width, top = picture->height, right = 0, bottom = 0;
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            if (IsBackground(pixel(x, y))) continue;
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1),
            bottom = std::max(bottom, y + 1);
        }
    }
    const int margin = static_cast<int>(kLevelPictureSize * kMarginFraction);
    EXPECT_GE(left, margin - 2);
    EXPECT_GE(top, margin - 2);
    EXPECT_LE(right, kLevelPictureSize - margin + 2);
    EXPECT_LE(bottom, kLevelPictureSize - margin + 2);
    EXPECT_GE(std::max(right - left, bottom - top), kMinDrawingViews * kLevelPictureSize / kZoom - 2);
    EXPECT_LT(bottom, kLevelPictureSize - margin - 20);  // moved up: the spot is below the middle
}

// A sketch of `side` pixels: background, with a square of `colour` from `from` to `to` each way.
Texture Sketch(int side, int from, int to, std::uint8_t grey) {
    Texture sketch;
    sketch.width = sketch.height = side;
    sketch.rgba.resize(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            std::uint8_t* p = &sketch.rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            const bool inside = x >= from && x < to && y >= from && y < to;
            for (int c = 0; c < 3; ++c) p[c] = inside ? grey : kPictureBackground[c];
            p[3] = inside ? 255 : 0;
        }
    }
    return sketch;
}

TEST(PictureFraming, LeavesADrawingCentredWhoseMiddleAlreadyHoldsAClue) {
    Texture sketch = Sketch(100, 10, 90, 40);
    for (int y = 10; y < 90; ++y) {  // a light stripe down the middle of the dark square
        for (int x = 45; x < 55; ++x) std::fill_n(&sketch.rgba[(y * 100 + x) * 4], 3, std::uint8_t{250});
    }
    const Framing framing = FrameDrawing(sketch, {10, 10, 90, 90}, kLevelPictureSize, kZoom);
    EXPECT_DOUBLE_EQ(framing.detail_x, 50);
    EXPECT_DOUBLE_EQ(framing.detail_y, 50);
    EXPECT_DOUBLE_EQ(framing.scale, kLevelPictureSize * (1 - 2 * kMarginFraction) / 80);
}

TEST(PictureFraming, MovesAFirstViewMostlyOfBackgroundOntoTheDrawing) {
    // a ring: at the centre its hole, background but for a band of ring at the view's corners
    Texture sketch = Sketch(100, 0, 0, 40);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const int d = (x - 50) * (x - 50) + (y - 50) * (y - 50);
            if (d >= 17 * 17 && d < 40 * 40) {
                std::uint8_t* p = &sketch.rgba[(y * 100 + x) * 4];
                std::fill_n(p, 3, std::uint8_t{40});
                p[3] = 255;
            }
        }
    }
    const Framing framing = FrameDrawing(sketch, {10, 10, 90, 90}, kLevelPictureSize, kZoom);
    EXPECT_NE(std::make_pair(framing.detail_x, framing.detail_y), std::make_pair(50.0, 50.0));
    EXPECT_LE(framing.first_view_share, 0.75);
}

TEST(PictureFraming, ShrinksAFlatSquareNoFurtherThanTheLimitAndLeavesItPlain) {
    // one flat square: only its edge could break the view, and the edge lies out of reach
    const Framing framing = FrameDrawing(Sketch(100, 10, 90, 40), {10, 10, 90, 90}, kLevelPictureSize, kZoom);
    EXPECT_GE(framing.scale * 80, kMinDrawingViews * kLevelPictureSize / kZoom * (1 - 1e-9));
    EXPECT_FALSE(IsFairFirstView(framing.first_view_share)) << framing.first_view_share;
}

TEST(PictureFraming, PutsAHandChosenPointAtTheCentreAsFarAsTheSmallestDrawingAllows) {
    const Texture sketch = Sketch(100, 10, 90, 40);
    const DrawnBox box{10, 10, 90, 90};
    const Framing middle = FrameDrawing(sketch, box, kLevelPictureSize, kZoom, DetailPoint{0.5, 0.5});
    EXPECT_DOUBLE_EQ(middle.detail_x, 50);
    EXPECT_DOUBLE_EQ(middle.detail_y, 50);
    const Framing near = FrameDrawing(sketch, box, kLevelPictureSize, kZoom, DetailPoint{0.6, 0.45});
    EXPECT_DOUBLE_EQ(near.detail_x, 58);
    EXPECT_DOUBLE_EQ(near.detail_y, 46);
    // the corner is out of reach: the point stops where the drawing has its smallest size, its
    // far edges at the margin
    const Framing corner = FrameDrawing(sketch, box, kLevelPictureSize, kZoom, DetailPoint{1, 0});
    const double smallest = kMinDrawingViews * kLevelPictureSize / kZoom / 80;
    EXPECT_NEAR(corner.scale, smallest, 1e-9);
    EXPECT_GT(corner.detail_x, 50);
    EXPECT_LT(corner.detail_y, 50);
    EXPECT_NEAR(corner.detail_x - 10, kLevelPictureSize * (0.5 - kMarginFraction) / smallest, 1e-9);
    EXPECT_NEAR(90 - corner.detail_y, kLevelPictureSize * (0.5 - kMarginFraction) / smallest, 1e-9);
}

}  // namespace
}  // namespace quorp
