/*
 * Tells a PNG from a JPEG by its leading bytes and gets the size without decoding any pixels. PNG
 * fields are read by hand at fixed offsets, while TurboJPEG searches a JPEG for its frame header.
 * Both paths end in WithinLimits, the one place where a size is checked and stored.
 */
#include "platform/picture_header.h"

#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace quorp {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 2> kJpegStart = {0xFF, 0xD8};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Checks no bounds: the caller makes sure that at + 4 bytes exist. Each byte is widened before its
// shift, since a byte promoted to int could overflow at << 24. Bytes 00 00 04 00 give 1024.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

// Takes 64-bit sizes so that a PNG's unsigned 32-bit value arrives without turning negative; the
// narrowing to int waits until the limits have passed.
Result<PictureHeader> WithinLimits(PictureHeader header, std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) {
        return Fail("picture of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels is empty");
    }
    // Both limits are inclusive: 16384 x 4096 is exactly 67108864 pixels and passes, 16384 x 4097
    // fails although each side is allowed.
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
        return Fail("picture of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels is too large (at most " + std::to_string(kMaxPictureSide) + " a side and " +
                    std::to_string(kMaxPicturePixels) + " pixels)");
    }
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    return header;
}

struct TurboJpegCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};

}  // namespace

Result<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Fail("empty file");
    if (StartsWith(bytes, kPngSignature)) return ReadPngHeader(bytes);
    if (StartsWith(bytes, kJpegStart)) return ReadJpegHeader(bytes);
    return Fail("not a PNG or JPEG picture");
}

Result<PictureHeader> ReadPngHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Fail("empty file");
    if (!StartsWith(bytes, kPngSignature)) return Fail("not a PNG: no PNG signature");
    // Signature, then the IHDR chunk first of all: length 13, type, width, height.
    constexpr std::array<std::uint8_t, 8> kIhdrStart = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Signature 8, chunk length 4, type 4, width 4 and height 4 make 24 bytes, so this check also
    // covers the reads at 16 and 20 below.
    if (bytes.size() < 24) return Fail("not a PNG: cut off in its header");
    if (!StartsWith(bytes.subspan(8), kIhdrStart)) return Fail("not a PNG: no IHDR chunk first");
    return WithinLimits({PictureFormat::Png}, BigEndian32(bytes, 16), BigEndian32(bytes, 20));
}

Result<PictureHeader> ReadJpegHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Fail("empty file");
    std::unique_ptr<void, TurboJpegCloser> decoder(tjInitDecompress());
    // With no handle to ask, the error text is requested with a null one.
    if (!decoder) return Fail(std::string("cannot start the JPEG decoder: ") + tjGetErrorStr2(nullptr));
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(decoder.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), &width,
                            &height, &subsampling, &colorspace) != 0) {
        return Fail(std::string("not a JPEG: ") + tjGetErrorStr2(decoder.get()));
    }
    // A stream cut before its frame header only raises a warning, leaving no size.
    if (width == 0 || height == 0) return Fail("not a JPEG: cut off before its frame header");
    return WithinLimits({PictureFormat::Jpeg}, width, height);
}

}  // namespace quorp
