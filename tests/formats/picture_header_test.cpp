/*
 * Checks that a picture's format and size are read from its first bytes, and that pictures too
 * large or too costly are refused before they are decoded. Accepted and refused inputs are chosen
 * in pairs on either side of each limit: 4096 and 4097 pixels a side, kMaxJpegScans and one scan
 * more. Some inputs also go through DecodeJpeg, which must keep the same limits and put the
 * picture's name before the reason.
 */
#include "core/picture_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formats.h"
#include "tests/support/many_scan_jpeg.h"
#include "tests/support/picture_bytes.h"

namespace quorp {
namespace {

using testing::ClaimJpegSize;
using testing::GradientJpeg;
using testing::HeadersOnlyJpeg;
using testing::ManyScanJpeg;
using testing::PngHeader;

// A progressive JPEG as encoders make them, of about ten scans.
std::string ProgressiveJpeg(int width, int height) {
    // The baseline file is rearranged into progressive scans without being decoded to pixels and
    // encoded again, so the picture and its size stay the same.
    const std::string baseline = GradientJpeg(width, height);
    tjhandle transformer = tjInitTransform();
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    tjtransform progressive{};
    progressive.options = TJXOPT_PROGRESSIVE;
    tjTransform(transformer, reinterpret_cast<const unsigned char*>(baseline.data()), baseline.size(), 1,
                &bytes, &size, &progressive, 0);
    // The length is passed because JPEG data contains zero bytes, which would otherwise end the
    // string early. The copy has to be made before tjFree.
    std::string jpeg(reinterpret_cast<char*>(bytes), size);
    tjFree(bytes);
    tjDestroy(transformer);
    return jpeg;
}

std::vector<std::uint8_t> BytesOf(const std::string& text) {
    // Each char is converted to an unsigned byte, so '\xFF' becomes 255 even where char is signed.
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
    // The limits are inclusive: 4096 a side is accepted, even on both sides at once.
    const Case cases[] = {
        {"png", PngHeader(16, 8), PictureFormat::Png, 16, 8},
        {"jpeg", GradientJpeg(24, 12), PictureFormat::Jpeg, 24, 12},
        {"largest side", PngHeader(4096, 16), PictureFormat::Png, 4096, 16},
        {"largest area", PngHeader(4096, 4096), PictureFormat::Png, 4096, 4096},
        {"progressive jpeg", ProgressiveJpeg(24, 12), PictureFormat::Jpeg, 24, 12},
        {"jpeg of the most scans", ManyScanJpeg(16, 8, kMaxJpegScans), PictureFormat::Jpeg, 16, 8},
    };
    for (const Case& c : cases) {
        Result<PictureHeader> header = ReadPictureHeader(BytesOf(c.bytes));
        ASSERT_TRUE(header.ok()) << c.what << ": " << header.error().message;
        EXPECT_EQ(header->format, c.format) << c.what;
        EXPECT_EQ(header->width, c.width) << c.what;
        EXPECT_EQ(header->height, c.height) << c.what;
    }
    // The scans are real ones: the decoder takes a file of the most it allows.
    Result<std::shared_ptr<Texture>> decoded = DecodeJpeg(BytesOf(ManyScanJpeg(16, 8, kMaxJpegScans)), "a");
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ((*decoded)->width, 16);
}

TEST(ReadPictureHeader, RefusesWhatIsNoPictureOrClaimsTooMuch) {
    // A real small JPEG. The rows below change only the size it claims, so a refusal comes from
    // that claim and not from damaged data.
    const std::string jpeg = GradientJpeg(8, 8);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;  // the start of the message
    };
    // A PNG has its signature in bytes 0 to 7, the first chunk's type at 12, the width at 16 and
    // the height at 20. Cutting at 20 therefore loses the height, and replacing four bytes at 12
    // renames the chunk. The width of 2^32 - 1 must appear in full in the message; squeezed into a
    // 32-bit int first, it would be -1 and pass a check for too large.
    const Case cases[] = {
        {"empty", "", "empty file"},
        {"gif", "GIF89a\x01\0\x01\0", "not a PNG or JPEG picture"},
        {"png cut in its header", PngHeader(16, 16).substr(0, 20), "not a PNG: cut off"},
        {"png without IHDR first", PngHeader(16, 16).replace(12, 4, "tEXt"), "not a PNG: no IHDR"},
        {"jpeg start only", "\xFF\xD8", "not a JPEG: cut off before its frame header"},
        {"jpeg without a frame", "\xFF\xD8\xFF\xD9", "not a JPEG: "},
        {"jpeg of 65500 x 65500", ClaimJpegSize(jpeg, 65500, 65500),
         "picture of 65500 x 65500 pixels is too large"},
        {"jpeg one pixel too wide", ClaimJpegSize(jpeg, 4097, 8), "picture of 4097 x 8 pixels is too large"},
        {"png one pixel too high", PngHeader(4096, 4097), "picture of 4096 x 4097 pixels is too large"},
        // A few bytes that had the decoder allocate 256 MB before it found no pixels.
        {"jpeg of 16384 x 4096, headers only", HeadersOnlyJpeg(16384, 4096),
         "picture of 16384 x 4096 pixels is too large"},
        // Each scan is a pass over the whole picture: a small file, a long decode.
        {"jpeg of one scan too many", ManyScanJpeg(16, 8, kMaxJpegScans + 1),
         "JPEG of more than 100 scans is too costly to decode"},
        {"jpeg of 127 scans", ManyScanJpeg(16, 8, 127), "JPEG of more than 100 scans"},
        {"png of 2^32 - 1 a side", PngHeader(0xFFFFFFFFu, 1),
         "picture of 4294967295 x 1 pixels is too large"},
        {"png of no width", PngHeader(0, 16), "picture of 0 x 16 pixels is empty"},
    };
    for (const Case& c : cases) {
        Result<PictureHeader> header = ReadPictureHeader(BytesOf(c.bytes));
        ASSERT_FALSE(header.ok()) << c.what;
        // Only the start is compared, so a reason here may leave off the end of the message, as
        // the rows about size do with the limit.
        EXPECT_EQ(header.error().message.rfind(c.reason, 0), 0u) << c.what << ": " << header.error().message;
    }
    // The same limits hold for the decoder of level pictures.
    EXPECT_EQ(DecodeJpeg(BytesOf(ClaimJpegSize(jpeg, 65500, 65500)), "easy/lvl5.jpg").error().message,
              "easy/lvl5.jpg: picture of 65500 x 65500 pixels is too large (at most 4096 a side)");
    // The decoder's messages are compared whole. The limit of 100 is written out in these texts,
    // so a change to kMaxJpegScans has to be made here and in the table above too.
    EXPECT_EQ(
        DecodeJpeg(BytesOf(ManyScanJpeg(16, 8, kMaxJpegScans + 1)), "easy/lvl5.jpg").error().message,
        "easy/lvl5.jpg: JPEG of more than 100 scans is too costly to decode (an encoder makes about ten)");
    // An empty buffer gets its own reason, again after the picture's name.
    EXPECT_EQ(DecodeJpeg({}, "easy/lvl5.jpg").error().message, "easy/lvl5.jpg: empty file");
}

}  // namespace
}  // namespace quorp
