/*
 * Feeds small PNG and JPEG byte strings to ReadPictureHeader and checks the format and size it
 * reports, or the reason it gives for refusing. The pictures come from shared helpers and are then
 * cut, patched or given a false size, so huge dimensions are tried without huge files. The refusal
 * test ends by sending the same kind of input through DecodeJpeg, which puts the picture's name
 * before the same reason.
 */
#include "platform/picture_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/formats.h"
#include "tests/support/picture_bytes.h"

namespace quorp {
namespace {

using testing::ClaimJpegSize;
using testing::GradientJpeg;
using testing::PngHeader;

std::vector<std::uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(ReadPictureHeader, ReadsTheSizeOfAPngOrAJpeg) {
    struct Case {
        const char* what;
        std::string bytes;
        PictureFormat format;
        int width;
        int height;
    };
    // The last two sit exactly on the limits: 16384 is the longest side allowed, and 8192 x 8192 =
    // 67108864 is the largest area.
    const Case cases[] = {
        {"png", PngHeader(16, 8), PictureFormat::Png, 16, 8},
        {"jpeg", GradientJpeg(24, 12), PictureFormat::Jpeg, 24, 12},
        {"largest side", PngHeader(16384, 16), PictureFormat::Png, 16384, 16},
        {"largest area", PngHeader(8192, 8192), PictureFormat::Png, 8192, 8192},
    };
    for (const Case& c : cases) {
        Result<PictureHeader> header = ReadPictureHeader(BytesOf(c.bytes));
        ASSERT_TRUE(header.ok()) << c.what << ": " << header.error().message;
        EXPECT_EQ(header->format, c.format) << c.what;
        EXPECT_EQ(header->width, c.width) << c.what;
        EXPECT_EQ(header->height, c.height) << c.what;
    }
}

TEST(ReadPictureHeader, RefusesWhatIsNoPictureOrClaimsTooMuch) {
    const std::string jpeg = GradientJpeg(8, 8);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;  // the start of the message
    };
    // Each limit is broken alone: 16385 x 8 is a small area with one side too long, while 8193 x
    // 8192 has permitted sides but 8192 pixels too many. A PNG chunk type starts at byte 12, after
    // the 8-byte signature and 4-byte length, so replacing it hides IHDR; cutting at 20 keeps the
    // width and loses the height.
    const Case cases[] = {
        {"empty", "", "empty file"},
        {"gif", "GIF89a\x01\0\x01\0", "not a PNG or JPEG picture"},
        {"png cut in its header", PngHeader(16, 16).substr(0, 20), "not a PNG: cut off"},
        {"png without IHDR first", PngHeader(16, 16).replace(12, 4, "tEXt"), "not a PNG: no IHDR"},
        {"jpeg start only", "\xFF\xD8", "not a JPEG: cut off before its frame header"},
        {"jpeg without a frame", "\xFF\xD8\xFF\xD9", "not a JPEG: "},
        {"jpeg of 65500 x 65500", ClaimJpegSize(jpeg, 65500, 65500),
         "picture of 65500 x 65500 pixels is too large"},
        {"jpeg one pixel too wide", ClaimJpegSize(jpeg, 16385, 8),
         "picture of 16385 x 8 pixels is too large"},
        {"png over the area", PngHeader(8193, 8192), "picture of 8193 x 8192 pixels is too large"},
        {"png of 2^32 - 1 a side", PngHeader(0xFFFFFFFFu, 1),
         "picture of 4294967295 x 1 pixels is too large"},
        {"png of no width", PngHeader(0, 16), "picture of 0 x 16 pixels is empty"},
    };
    for (const Case& c : cases) {
        Result<PictureHeader> header = ReadPictureHeader(BytesOf(c.bytes));
        ASSERT_FALSE(header.ok()) << c.what;
        // Only the start is compared, so a table entry may leave out the tail of a message, such
        // as the limits themselves.
        EXPECT_EQ(header.error().message.rfind(c.reason, 0), 0u) << c.what << ": " << header.error().message;
    }
    // The same limits hold for the decoder of level pictures.
    EXPECT_EQ(
        DecodeJpeg(BytesOf(ClaimJpegSize(jpeg, 65500, 65500)), "easy/lvl5.jpg").error().message,
        "easy/lvl5.jpg: picture of 65500 x 65500 pixels is too large (at most 16384 a side and 67108864 "
        "pixels)");
    EXPECT_EQ(DecodeJpeg({}, "easy/lvl5.jpg").error().message, "easy/lvl5.jpg: empty file");
}

}  // namespace
}  // namespace quorp
