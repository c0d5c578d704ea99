/*
 * Checks the JPEG decoder and the cutting of sprites from a texture. The pictures are encoded in
 * memory with libjpeg-turbo, so the expected pixels are known and damaged input can be made by
 * cutting a good file short. The sprite test decodes nothing and uses a texture that has only a
 * size.
 */
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <vector>

#include "core/formats.h"

namespace quorp {
namespace {

// A width x height picture: left half red, right half blue, encoded at high quality.
std::vector<std::uint8_t> EncodeTwoColourJpeg(int width, int height) {
    // The vector starts out as zeros, which is why green is never written below. The cast comes
    // first so that the product is computed as size_t and not as int.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            bool left = x < width / 2;
            pixel[0] = left ? 255 : 0;
            pixel[2] = left ? 0 : 255;
        }
    }
    tjhandle encoder = tjInitCompress();
    // A null pointer makes the library allocate the output itself, so the buffer has to go back
    // through tjFree, after its bytes are copied out.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // The 0 after the width means rows without padding. TJSAMP_444 keeps colour at full
    // resolution, so red and blue do not mix at the edge between them.
    int status =
        tjCompress2(encoder, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 95, 0);
    EXPECT_EQ(status, 0) << tjGetErrorStr2(encoder);
    std::vector<std::uint8_t> bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
}

TEST(DecodeJpeg, DecodesToRgba) {
    auto decoded = DecodeJpeg(EncodeTwoColourJpeg(16, 8), "easy/lvl1.jpg");
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    const Texture& texture = **decoded;
    EXPECT_EQ(texture.name, "easy/lvl1.jpg");
    EXPECT_EQ(texture.width, 16);
    EXPECT_EQ(texture.height, 8);
    ASSERT_EQ(texture.rgba.size(), 16u * 8 * 4);
    EXPECT_NE(texture.id, 0u);
    // Colours may be off by 8 because JPEG is lossy, but alpha must be exactly 255, as the format
    // stores none. The pixel (14, 6) starts at byte (6 * 16 + 14) * 4 = 440.
    auto expectPixel = [&](int x, int y, int r, int g, int b) {
        const std::uint8_t* p = &texture.rgba[(static_cast<std::size_t>(y) * 16 + x) * 4];
        EXPECT_NEAR(p[0], r, 8) << x << "," << y;
        EXPECT_NEAR(p[1], g, 8) << x << "," << y;
        EXPECT_NEAR(p[2], b, 8) << x << "," << y;
        EXPECT_EQ(p[3], 255);
    };
    // One point in each half, well away from the colour edge at x = 8.
    expectPixel(1, 1, 255, 0, 0);
    expectPixel(14, 6, 0, 0, 255);
}

// The ids must differ even though the bytes are the same.
TEST(DecodeJpeg, TwoDecodesGetDistinctTextureIds) {
    auto bytes = EncodeTwoColourJpeg(8, 8);
    auto first = DecodeJpeg(bytes, "a");
    auto second = DecodeJpeg(bytes, "b");
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_NE((*first)->id, (*second)->id);
}

TEST(DecodeJpeg, DamagedInputIsAnErrorNamingThePicture) {
    std::vector<std::uint8_t> whole = EncodeTwoColourJpeg(64, 64);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The last row drops only the two bytes of the end marker. The picture data is complete, and
    // the file must still be refused.
    const Case cases[] = {
        {"empty", {}},
        {"not a jpeg", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
        {"start marker only", {0xFF, 0xD8}},
        {"header cut", {whole.begin(), whole.begin() + 40}},
        {"scan cut in half", {whole.begin(), whole.begin() + whole.size() / 2}},
        {"end marker missing", {whole.begin(), whole.end() - 2}},
    };
    for (const Case& c : cases) {
        auto decoded = DecodeJpeg(c.bytes, "hard/lvl7.jpg");
        ASSERT_FALSE(decoded.ok()) << c.what;
        EXPECT_EQ(decoded.error().message.rfind("hard/lvl7.jpg: ", 0), 0u) << decoded.error().message;
    }
}

TEST(MakeSprite, ClampsTheRegionToTheTexture) {
    auto texture = std::make_shared<Texture>();
    texture->width = 100;
    texture->height = 50;
    struct Case {
        PixelRect asked;
        PixelRect expected;
    };
    // Clamping moves the edges, not just the corner: x = -10 with width 30 ends at 20, so the
    // result is x = 0 with width 20. A region wholly outside keeps a corner on the texture's
    // border, with no size.
    const Case cases[] = {
        {{10, 5, 20, 30}, {10, 5, 20, 30}},                 // inside
        {{-10, -5, 30, 20}, {0, 0, 20, 15}},                // over the top-left corner
        {{90, 40, 50, 50}, {90, 40, 10, 10}},               // over the bottom-right corner
        {{200, 80, 10, 10}, {100, 50, 0, 0}},               // wholly outside
        {{10, 10, -5, -5}, {10, 10, 0, 0}},                 // negative size
        {{0, 0, 2147483647, 2147483647}, {0, 0, 100, 50}},  // no overflow
    };
    for (const Case& c : cases) {
        Sprite sprite = MakeSprite(texture, c.asked);
        EXPECT_EQ(sprite.texture, texture);
        EXPECT_EQ(sprite.region.x, c.expected.x);
        EXPECT_EQ(sprite.region.y, c.expected.y);
        EXPECT_EQ(sprite.region.width, c.expected.width);
        EXPECT_EQ(sprite.region.height, c.expected.height);
    }
    // Without a texture there is nothing to clamp to, and the region comes out with no width.
    EXPECT_EQ(MakeSprite(nullptr, {1, 2, 3, 4}).region.width, 0);
}

}  // namespace
}  // namespace quorp
