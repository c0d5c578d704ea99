// A photo comes out upright for each Exif orientation, and a broken Exif block is shown as stored
// with a warning.
#include <gtest/gtest.h>

#include <span>

#include "tests/support/case_names.h"
#include "tests/support/photo_fixtures.h"
#include "tools/pack/exif_orientation.h"
#include "tools/pack/photo_decode.h"

namespace quorp {
namespace {

using testing::Rgb;

// Six different colours, so each of the eight orientations gives a layout of its own and a wrong
// turn or mirroring can't pass for the right one.
constexpr Rgb kRed{220, 30, 30}, kGreen{30, 200, 30}, kBlue{30, 30, 220}, kCyan{30, 200, 200},
    kMagenta{200, 30, 200}, kYellow{220, 220, 30};
// Block side in pixels, which makes the stored photo 48 x 32. A multiple of 16 keeps block edges
// on the borders of JPEG's 8 x 8 blocks, and of 16 x 16 units if colour is stored at half size, so
// no coding unit mixes two colours.
constexpr int kBlock = 16;

// As stored: three blocks wide, two high.
//   R G B
//   C M Y
std::string StoredPhoto() {
    return testing::BlockJpeg({{kRed, kGreen, kBlue}, {kCyan, kMagenta, kYellow}}, kBlock);
}

// The span borrows the bytes of `text`. A temporary string may be passed only when the span is
// used up within the same full expression, as in the decode of a photo without Exif below.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Takes a 32-bit cairo pixel as one native-endian number with red in bits 16 to 23, green in 8 to
// 15 and blue in 0 to 7. The top byte is dropped and premultiplied alpha is not undone, so the
// colour is right for opaque pixels only.
Rgb SurfacePixel(cairo_surface_t* surface, int x, int y) {
    // Cairo asks for a flush before its pixel memory is read directly, so that pending drawing has
    // landed there.
    cairo_surface_flush(surface);
    // The stride counts bytes and may include padding, so it is applied to the byte pointer before
    // the cast to 32-bit pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                             y * cairo_image_surface_get_stride(surface));
    const std::uint32_t pixel = row[x];
    return {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

struct OrientationCase {
    const char* what;
    std::uint16_t orientation;
    std::vector<std::vector<Rgb>> upright;  // the blocks as a person sees them, rows top to bottom
};

class PhotoOrientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(PhotoOrientation, TurnsThePhotoAsItsExifOrientationSays) {
    const OrientationCase& c = GetParam();
    // A TIFF block may be written in either byte order, MM (big-endian) or II (little-endian), and
    // both must give the same upright photo.
    for (bool big_endian : {true, false}) {
        const std::string jpeg =
            testing::WithExif(StoredPhoto(), testing::OrientationTiff(c.orientation, big_endian));
        Result<UprightPhoto> photo = DecodeUprightPhoto(Bytes(jpeg), 1024);
        ASSERT_TRUE(photo) << photo.error().message;
        EXPECT_TRUE(photo->warnings.empty());
        // Borrowed from `photo`, so it is valid only within this pass of the loop.
        cairo_surface_t* pixels = photo->pixels.get();
        // The size is checked first, so the pixel reads below stay inside the surface. Orientation
        // 6 has three rows of two blocks and must come out 32 x 48, with the stored sides swapped.
        ASSERT_EQ(cairo_image_surface_get_width(pixels), static_cast<int>(c.upright[0].size()) * kBlock);
        ASSERT_EQ(cairo_image_surface_get_height(pixels), static_cast<int>(c.upright.size()) * kBlock);
        for (std::size_t row = 0; row < c.upright.size(); ++row) {
            for (std::size_t column = 0; column < c.upright[row].size(); ++column) {
                // Samples the middle of the block, 8 px from its edges, away from colours JPEG may
                // smear across a border. Column 1, row 2 is read at (24, 40).
                const Rgb seen = SurfacePixel(pixels, static_cast<int>(column) * kBlock + kBlock / 2,
                                              static_cast<int>(row) * kBlock + kBlock / 2);
                EXPECT_TRUE(testing::Near(seen, c.upright[row][column]))
                    << "block " << column << ", " << row << (big_endian ? " (MM)" : " (II)");
            }
        }
    }
}

// The layouts are written out by hand rather than computed, so they check the turning
// independently. Values 5 to 8 swap width and height. For 6, the stored left column read upwards,
// cyan then red, becomes the top row.
INSTANTIATE_TEST_SUITE_P(
    EveryExifValue, PhotoOrientation,
    ::testing::Values(
        OrientationCase{"1 as stored", 1, {{kRed, kGreen, kBlue}, {kCyan, kMagenta, kYellow}}},
        OrientationCase{"2 mirrored", 2, {{kBlue, kGreen, kRed}, {kYellow, kMagenta, kCyan}}},
        OrientationCase{"3 upside down", 3, {{kYellow, kMagenta, kCyan}, {kBlue, kGreen, kRed}}},
        OrientationCase{"4 mirrored upside down", 4, {{kCyan, kMagenta, kYellow}, {kRed, kGreen, kBlue}}},
        // the stored top row becomes the left column, read downwards
        OrientationCase{"5 transposed", 5, {{kRed, kCyan}, {kGreen, kMagenta}, {kBlue, kYellow}}},
        // the camera was turned a quarter left: the photo turns a quarter right to stand
        OrientationCase{"6 quarter right", 6, {{kCyan, kRed}, {kMagenta, kGreen}, {kYellow, kBlue}}},
        OrientationCase{"7 transversed", 7, {{kYellow, kBlue}, {kMagenta, kGreen}, {kCyan, kRed}}},
        OrientationCase{"8 quarter left", 8, {{kBlue, kYellow}, {kGreen, kMagenta}, {kRed, kCyan}}}),
    testing::CaseName{});

// Having no Exif block is not a fault: the photo keeps its stored layout and no warning is given.
TEST(PhotoOrientation, APhotoWithoutExifIsTakenAsStored) {
    Result<UprightPhoto> photo = DecodeUprightPhoto(Bytes(StoredPhoto()), 1024);
    ASSERT_TRUE(photo) << photo.error().message;
    EXPECT_EQ(cairo_image_surface_get_width(photo->pixels.get()), 3 * kBlock);
    EXPECT_TRUE(testing::Near(SurfacePixel(photo->pixels.get(), kBlock / 2, kBlock / 2), kRed));
    EXPECT_TRUE(photo->warnings.empty());
}

struct BrokenExifCase {
    const char* what;
    std::string tiff;
    std::string warning;
};

class BrokenExif : public ::testing::TestWithParam<BrokenExifCase> {};

// Checks the reader alone and then the whole decode: a broken block falls back to orientation 1
// and never makes the decode fail.
TEST_P(BrokenExif, IsIgnoredWithAWarning) {
    const BrokenExifCase& c = GetParam();
    const std::string jpeg = testing::WithExif(StoredPhoto(), c.tiff);
    const ExifOrientation read = ReadExifOrientation(Bytes(jpeg));
    EXPECT_EQ(read.value, 1);
    EXPECT_EQ(read.warning, c.warning);
    Result<UprightPhoto> photo = DecodeUprightPhoto(Bytes(jpeg), 1024);
    ASSERT_TRUE(photo) << photo.error().message;
    EXPECT_EQ(cairo_image_surface_get_width(photo->pixels.get()), 3 * kBlock);
    // Exactly one warning, with the reader's text unchanged.
    EXPECT_EQ(photo->warnings, std::vector<std::string>{c.warning});
}

// A sound block from which most faults below are made by cutting or overwriting bytes: 0 to 1 hold
// the byte order, 2 to 3 the number 42, 4 to 7 the offset of IFD0.
const std::string kSix = testing::OrientationTiff(6);
// Its one entry is not the orientation tag 0x0112, so a reader has to go on to the further entries
// that a false count promises.
const std::string kWidthEntry = testing::OneEntryTiff(true, 0x0100, 3, 6);
const std::string kTaken = ", the photo is taken as stored";

// Literals holding zero bytes are given an explicit length, as "MM\0\x2B" would otherwise end
// after MM. The IFD0 offset 0xFFFFFFF0 is so near the 32-bit limit that adding 16 to it in 32 bits
// would wrap to 0. Cutting at 18 leaves the 8-byte header, the 2-byte count and 8 of the first
// entry's 12 bytes, so its value is missing.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenExif,
    ::testing::Values(BrokenExifCase{"no TIFF header", "MM", "broken Exif block (no TIFF header)" + kTaken},
                      BrokenExifCase{"unknown byte order", "XX" + kSix.substr(2),
                                     "broken Exif block (unknown byte order)" + kTaken},
                      BrokenExifCase{"not 42", std::string("MM\0\x2B", 4) + kSix.substr(4),
                                     "broken Exif block (not a TIFF header)" + kTaken},
                      BrokenExifCase{"IFD0 past the end",
                                     kSix.substr(0, 4) + std::string("\xFF\xFF\xFF\xF0", 4) + kSix.substr(8),
                                     "broken Exif block (IFD0 lies outside the block)" + kTaken},
                      // a first entry of another tag, then a count of entries the block does not hold
                      BrokenExifCase{
                          "entries past the end",
                          kWidthEntry.substr(0, 8) + std::string("\x7F\xFF", 2) + kWidthEntry.substr(10),
                          "broken Exif block (IFD0 runs past the block)" + kTaken},
                      BrokenExifCase{"orientation cut short", kSix.substr(0, 18),
                                     "broken Exif block (IFD0 runs past the block)" + kTaken},
                      BrokenExifCase{"orientation as a long", testing::OneEntryTiff(true, 0x0112, 4, 6),
                                     "broken Exif block (the orientation is not one short number)" + kTaken},
                      BrokenExifCase{"orientation 0", testing::OrientationTiff(0),
                                     "broken Exif block (orientation 0 is not 1 to 8)" + kTaken},
                      BrokenExifCase{"orientation 9", testing::OrientationTiff(9),
                                     "broken Exif block (orientation 9 is not 1 to 8)" + kTaken}),
    testing::CaseName{});

TEST(BrokenExif, AnExifBlockLongerThanTheFileIsLeftToTheDecoder) {
    std::string jpeg = testing::WithExif(StoredPhoto(), kSix);
    jpeg[4] = '\x7F';  // the APP1 length, high byte: far past the end of the file
    const ExifOrientation read = ReadExifOrientation(Bytes(jpeg));
    EXPECT_EQ(read.value, 1);
    // No warning here: the length at fault belongs to the JPEG segment, not to the TIFF data
    // inside it.
    EXPECT_EQ(read.warning, "");
}

}  // namespace
}  // namespace quorp
