// Thumbnails scaled down from pictures: their size, and each pixel the average of those under it.
#include "core/picture_scale.h"

#include <gtest/gtest.h>

#include <array>

namespace quorp {
namespace {

Texture Flat(int width, int height, std::array<std::uint8_t, 4> colour) {
    Texture picture{"flat", width, height, {}, 0};
    for (int i = 0; i < width * height; ++i)
        picture.rgba.insert(picture.rgba.end(), colour.begin(), colour.end());
    return picture;
}

std::array<int, 4> PixelOf(const Texture& picture, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

TEST(PictureScale, FitsTheLongerSideAndKeepsTheShape) {
    struct Case {
        int width, height, longest;
        int scaledWidth, scaledHeight;
    };
    const Case cases[] = {
        {1024, 1024, 256, 256, 256},  // a level picture
        {1000, 500, 256, 256, 128},  {500, 1000, 256, 128, 256},
        {257, 3, 256, 256, 2},       {3000, 2, 256, 256, 1},  // never thinner than a pixel
        {256, 100, 256, 256, 100},   {40, 30, 256, 40, 30},   // already fits: as it is
    };
    for (const Case& c : cases) {
        const Texture source = Flat(c.width, c.height, {10, 20, 30, 255});
        const Texture scaled = ScaledToFit(source, c.longest, "thumb");
        EXPECT_EQ(scaled.width, c.scaledWidth) << c.width << "x" << c.height;
        EXPECT_EQ(scaled.height, c.scaledHeight) << c.width << "x" << c.height;
        ASSERT_EQ(scaled.rgba.size(), static_cast<std::size_t>(c.scaledWidth) * c.scaledHeight * 4);
        EXPECT_EQ(PixelOf(scaled, c.scaledWidth - 1, c.scaledHeight - 1),
                  (std::array<int, 4>{10, 20, 30, 255}));
        EXPECT_EQ(scaled.name, "thumb");
        EXPECT_NE(scaled.id, source.id);
    }
}

TEST(PictureScale, EachPixelIsTheAverageOfTheBlockUnderIt) {
    // 4 x 4 in four 2 x 2 blocks: one flat, one of two colours, one checkered, one with a single bright
    // pixel.
    Texture source = Flat(4, 4, {0, 0, 0, 255});
    auto set = [&](int x, int y, std::array<std::uint8_t, 4> colour) {
        std::copy(colour.begin(), colour.end(), source.rgba.begin() + (y * 4 + x) * 4);
    };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) set(x, y, {200, 100, 50, 255});
    }
    set(2, 0, {100, 100, 100, 255});
    set(3, 0, {100, 100, 100, 255});
    set(0, 2, {255, 255, 255, 255});
    set(1, 3, {255, 255, 255, 255});
    set(3, 3, {201, 1, 0, 0});
    const Texture scaled = ScaledToFit(source, 2, "thumb");
    ASSERT_EQ(scaled.width, 2);
    EXPECT_EQ(PixelOf(scaled, 0, 0), (std::array<int, 4>{200, 100, 50, 255}));
    EXPECT_EQ(PixelOf(scaled, 1, 0), (std::array<int, 4>{50, 50, 50, 255}));
    EXPECT_EQ(PixelOf(scaled, 0, 1), (std::array<int, 4>{128, 128, 128, 255}));  // 127.5 rounds up
    EXPECT_EQ(PixelOf(scaled, 1, 1), (std::array<int, 4>{50, 0, 0, 191}));
}

TEST(PictureScale, AnUnevenScaleStillTakesEverySourceColumn) {
    // 5 columns into 2: the spans are 2 and 3 wide, and the lone white column lands in the second.
    Texture source = Flat(5, 1, {0, 0, 0, 255});
    std::fill_n(source.rgba.begin() + 4 * 4, 3, 255);
    const Texture scaled = ScaledToFit(source, 2, "thumb");
    ASSERT_EQ(scaled.width, 2);
    EXPECT_EQ(PixelOf(scaled, 0, 0), (std::array<int, 4>{0, 0, 0, 255}));
    EXPECT_EQ(PixelOf(scaled, 1, 0), (std::array<int, 4>{85, 85, 85, 255}));
}

}  // namespace
}  // namespace quorp
