// A photo of any shape becomes a square level picture: cut around its centre or its focus, its
// transparency on the level background, scaled to a level picture's size.
#include "tools/pack/photo_level_picture.h"

#include <gtest/gtest.h>

#include "core/formats.h"
#include "game/pack/pack_layout.h"
#include "tests/support/photo_fixtures.h"
#include "tests/support/temp_folder.h"
#include "tools/pack/picture_render.h"

namespace quorp {
namespace {

using testing::Rgb;

constexpr Rgb kRed{220, 30, 30}, kGreen{30, 200, 30}, kBlue{30, 30, 220};
const Rgb kBackground{kPictureBackground[0], kPictureBackground[1], kPictureBackground[2]};

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Texture Decoded(const std::vector<std::uint8_t>& jpeg) {
    Result<Texture> pixels = DecodeJpegPixels(jpeg);
    EXPECT_TRUE(pixels) << pixels.error().message;
    return pixels ? std::move(*pixels) : Texture{};
}

// The colour across the picture's width, at its middle height, at a few fractions of its width.
std::vector<Rgb> AcrossTheMiddle(const Texture& picture, std::initializer_list<double> at) {
    std::vector<Rgb> colours;
    for (double x : at)
        colours.push_back(testing::PixelAt(picture, static_cast<int>(x * picture.width), picture.height / 2));
    return colours;
}

::testing::AssertionResult Colours(const std::vector<Rgb>& seen, const std::vector<Rgb>& wanted) {
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!testing::Near(seen[i], wanted[i]))
            return ::testing::AssertionFailure()
                   << "colour " << i << " is " << seen[i][0] << " " << seen[i][1] << " " << seen[i][2];
    }
    return ::testing::AssertionSuccess();
}

// A wide photo of three 200 px blocks, red, green and blue, 600 x 200.
const std::string kWide = testing::BlockJpeg({{kRed, kGreen, kBlue}}, 200);

TEST(SquareAround, TheSquareIsAsBigAsFitsAndSlidNoFurtherThanTheEdges) {
    struct Case {
        int width, height;
        PhotoFocus focus;
        int left, top, side;
    } cases[] = {
        {600, 200, {0.5, 0.5}, 200, 0, 200},  // centred
        {600, 200, {0.4, 0.5}, 140, 0, 200},  // slid to put the focus in its middle
        {600, 200, {0.02, 0.5}, 0, 0, 200},   // near the left edge: stops at it
        {600, 200, {1.0, 0.0}, 400, 0, 200},  // the right edge
        {300, 900, {0.5, 0.9}, 0, 600, 300},  // tall, near the bottom
        {300, 900, {0.5, 0.25}, 0, 75, 300}, {500, 500, {0.0, 1.0}, 0, 0, 500},  // square: nothing to slide
    };
    for (const Case& c : cases) {
        const SquareCrop square = SquareAround(c.width, c.height, c.focus);
        EXPECT_EQ(square.left, c.left) << c.width << " x " << c.height << " at " << c.focus.x;
        EXPECT_EQ(square.top, c.top) << c.width << " x " << c.height << " at " << c.focus.y;
        EXPECT_EQ(square.side, c.side);
    }
}

TEST(LevelPhoto, AWidePhotoIsCutAroundItsCentre) {
    Result<LevelPhoto> photo = MakeLevelPhoto(Bytes(kWide), {});
    ASSERT_TRUE(photo) << photo.error().message;
    const Texture picture = Decoded(photo->jpeg);
    EXPECT_EQ(picture.width, kLevelPictureSize);
    EXPECT_EQ(picture.height, kLevelPictureSize);
    EXPECT_TRUE(Colours(AcrossTheMiddle(picture, {0.05, 0.5, 0.95}), {kGreen, kGreen, kGreen}));
    EXPECT_EQ(photo->square_side, 200);
    EXPECT_DOUBLE_EQ(photo->enlargement, kLevelPictureSize / 200.0);
}

TEST(LevelPhoto, AFocusNearAnEdgeSlidesTheSquareToThatEdge) {
    Result<LevelPhoto> left = MakeLevelPhoto(Bytes(kWide), {0.05, 0.5});
    ASSERT_TRUE(left) << left.error().message;
    EXPECT_TRUE(Colours(AcrossTheMiddle(Decoded(left->jpeg), {0.05, 0.5, 0.95}), {kRed, kRed, kRed}));
    Result<LevelPhoto> right = MakeLevelPhoto(Bytes(kWide), {0.97, 0.5});
    ASSERT_TRUE(right) << right.error().message;
    EXPECT_TRUE(Colours(AcrossTheMiddle(Decoded(right->jpeg), {0.05, 0.5, 0.95}), {kBlue, kBlue, kBlue}));
    // between two blocks: the square from 140 to 340 holds 60 px of red, then green
    Result<LevelPhoto> between = MakeLevelPhoto(Bytes(kWide), {0.4, 0.5});
    ASSERT_TRUE(between) << between.error().message;
    EXPECT_TRUE(Colours(AcrossTheMiddle(Decoded(between->jpeg), {0.1, 0.5, 0.9}), {kRed, kGreen, kGreen}));
}

TEST(LevelPhoto, AFocusOnATallPhotoSlidesItsSquareDown) {
    const std::string tall = testing::BlockJpeg({{kRed}, {kGreen}, {kBlue}}, 200);  // 200 x 600
    Result<LevelPhoto> photo = MakeLevelPhoto(Bytes(tall), {0.5, 0.95});
    ASSERT_TRUE(photo) << photo.error().message;
    const Texture picture = Decoded(photo->jpeg);
    for (int y : {50, 512, 970}) EXPECT_TRUE(testing::Near(testing::PixelAt(picture, 512, y), kBlue)) << y;
}

TEST(LevelPhoto, APngsTransparencyLiesOnTheLevelBackground) {
    testing::TempFolder folder;
    // transparent all round; a red square in the middle; a black band of half opacity at the top
    testing::WritePng(folder.path() / "drawing.png", 400, 400, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 220 / 255.0, 30 / 255.0, 30 / 255.0);
        cairo_rectangle(cr, 100, 100, 200, 200);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
        cairo_rectangle(cr, 0, 0, 400, 50);
        cairo_fill(cr);
    });
    const std::string png = testing::ReadText(folder.path() / "drawing.png");
    Result<LevelPhoto> photo = MakeLevelPhoto(Bytes(png), {});
    ASSERT_TRUE(photo) << photo.error().message;
    const Texture picture = Decoded(photo->jpeg);
    EXPECT_TRUE(testing::Near(testing::PixelAt(picture, 512, 512), kRed));
    EXPECT_TRUE(testing::Near(testing::PixelAt(picture, 100, 512), kBackground));
    EXPECT_TRUE(testing::Near(testing::PixelAt(picture, 512, 900), kBackground));
    const Rgb half{kBackground[0] / 2, kBackground[1] / 2, kBackground[2] / 2};
    EXPECT_TRUE(testing::Near(testing::PixelAt(picture, 512, 40), half));
}

TEST(LevelPhoto, ABigPhotoIsScaledDownSmoothly) {
    // a 2000 x 1500 photo of one-pixel stripes, black and white: scaled down, the stripes blend
    // into grey, beating by an eighth of the range at most, where picking pixels gives black and white
    std::string rgb;
    for (int y = 0; y < 1500; ++y) {
        for (int x = 0; x < 2000; ++x) rgb.append(3, x % 2 ? '\xFF' : '\0');
    }
    Result<LevelPhoto> photo = MakeLevelPhoto(Bytes(testing::EncodeRgbJpeg(rgb, 2000, 1500)), {});
    ASSERT_TRUE(photo) << photo.error().message;
    EXPECT_DOUBLE_EQ(photo->enlargement, 1);
    const Texture picture = Decoded(photo->jpeg);
    for (int x = 100; x < 900; x += 37)
        EXPECT_TRUE(testing::Near(testing::PixelAt(picture, x, 512), {128, 128, 128}, 32)) << x;
}

TEST(LevelPhoto, AHugePhotoIsDecodedSmallerButNoSmallerThanTwiceALevelPicture) {
    const std::string huge = testing::BlockJpeg({{kRed, kGreen}, {kBlue, kGreen}}, 1650);  // 3300 x 3300
    Result<LevelPhoto> photo = MakeLevelPhoto(Bytes(huge), {});
    ASSERT_TRUE(photo) << photo.error().message;
    EXPECT_GE(photo->square_side, 2 * kLevelPictureSize);
    EXPECT_LT(photo->square_side, 3300);
    const Texture picture = Decoded(photo->jpeg);
    EXPECT_TRUE(testing::Near(testing::PixelAt(picture, 200, 200), kRed));
    EXPECT_TRUE(testing::Near(testing::PixelAt(picture, 200, 800), kBlue));
    EXPECT_TRUE(testing::Near(testing::PixelAt(picture, 800, 200), kGreen));
}

TEST(LevelPhoto, FaultsSayWhatThePictureIs) {
    struct Case {
        std::string bytes;
        std::string message;
    } cases[] = {
        {"just some text, not a picture", "not a JPEG or PNG picture"},
        {kWide.substr(0, kWide.size() / 2), "does not decode: "},
        {testing::ClaimJpegSize(kWide, 20000, 200), "20000 x 200 pixels is too large (at most 16384 a side)"},
        {testing::PngHeader(300, 17000), "300 x 17000 pixels is too large (at most 16384 a side)"},
        {testing::PngHeader(300, 300), "does not decode: "},
    };
    for (const Case& c : cases) {
        Result<LevelPhoto> photo = MakeLevelPhoto(Bytes(c.bytes), {});
        ASSERT_FALSE(photo) << c.message;
        EXPECT_TRUE(photo.error().message.starts_with(c.message)) << photo.error().message;
    }
}

}  // namespace
}  // namespace quorp
