/*
 * Walks the marker segments of a JPEG and hands the first APP1 segment that opens with the Exif
 * signature to a small TIFF reader, which searches IFD0 for the orientation. TIFF offsets count
 * from the byte after the signature, so the reader works on that part of the block alone. A photo
 * in which no Exif block or no orientation is found gives the default value 1 without a warning.
 * An Exif block that cannot be read also gives 1, but with the reason as its warning.
 */
#include "tools/pack/exif_orientation.h"

#include <algorithm>
#include <optional>

namespace quorp {
namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::size_t kIfdEntrySize = 12;
constexpr std::uint8_t kExifSignature[] = {'E', 'x', 'i', 'f', 0, 0};  // opens an APP1 Exif block

// The TIFF structure inside the Exif block, in the byte order its header names.
class TiffReader {
  public:
    TiffReader(std::span<const std::uint8_t> tiff, bool big_endian) : tiff_(tiff), big_endian_(big_endian) {}

    std::optional<std::uint16_t> U16(std::size_t at) const {
        // The subtraction runs only once `at` is known to be within the span, so it cannot wrap,
        // as `at + 2` could for a huge offset.
        if (at > tiff_.size() || tiff_.size() - at < 2) return std::nullopt;
        return big_endian_ ? static_cast<std::uint16_t>(tiff_[at] << 8 | tiff_[at + 1])
                           : static_cast<std::uint16_t>(tiff_[at + 1] << 8 | tiff_[at]);
    }
    std::optional<std::uint32_t> U32(std::size_t at) const {
        std::optional<std::uint16_t> first = U16(at), second = U16(at + 2);
        if (!first || !second) return std::nullopt;
        // The bytes 00 00 00 08 read big-endian, and 08 00 00 00 read little-endian, both give 8.
        return big_endian_ ? std::uint32_t{*first} << 16 | *second : std::uint32_t{*second} << 16 | *first;
    }

  private:
    std::span<const std::uint8_t> tiff_;
    bool big_endian_;
};

ExifOrientation Broken(std::string why) {
    return {1, "broken Exif block (" + why + "), the photo is taken as stored"};
}

// The orientation from an Exif block: "Exif\0\0" then a TIFF header and IFD0.
ExifOrientation FromExifBlock(std::span<const std::uint8_t> block) {
    // The block must be at least as long as the signature, which the caller checks; subspan with a
    // larger offset is undefined.
    const std::span<const std::uint8_t> tiff = block.subspan(sizeof kExifSignature);
    // Two bytes of byte order, two holding 42 and four of IFD0 offset. This test is what lets
    // U32(4) be dereferenced below without a check.
    if (tiff.size() < 8) return Broken("no TIFF header");
    bool big_endian = false;
    if (tiff[0] == 'M' && tiff[1] == 'M') {
        big_endian = true;
    } else if (!(tiff[0] == 'I' && tiff[1] == 'I')) {
        return Broken("unknown byte order");
    }
    const TiffReader reader(tiff, big_endian);
    if (reader.U16(2) != 42) return Broken("not a TIFF header");
    const std::uint32_t ifd = *reader.U32(4);
    std::optional<std::uint16_t> entries = reader.U16(ifd);
    if (!entries) return Broken("IFD0 lies outside the block");
    for (std::size_t i = 0; i < *entries; ++i) {
        // The directory is a 2-byte entry count and then the entries: with IFD0 at 8, the first
        // entry is at 10 and the second at 22.
        const std::size_t entry = std::size_t{ifd} + 2 + i * kIfdEntrySize;
        std::optional<std::uint16_t> tag = reader.U16(entry);
        std::optional<std::uint16_t> type = reader.U16(entry + 2);
        std::optional<std::uint32_t> count = reader.U32(entry + 4);
        // A short fills the first two bytes of the entry's 4-byte value field in either byte
        // order, so U16 suffices here.
        std::optional<std::uint16_t> value = reader.U16(entry + 8);
        if (!tag || !type || !count || !value) return Broken("IFD0 runs past the block");
        if (*tag != kOrientationTag) continue;
        if (*type != kShortType || *count != 1) return Broken("the orientation is not one short number");
        if (*value < 1 || *value > 8)
            return Broken("orientation " + std::to_string(*value) + " is not 1 to 8");
        return {*value, ""};
    }
    return {};
}

}  // namespace

ExifOrientation ReadExifOrientation(std::span<const std::uint8_t> jpeg) {
    constexpr std::uint8_t kSoi = 0xD8, kApp1 = 0xE1, kSos = 0xDA;
    if (jpeg.size() < 2 || jpeg[0] != 0xFF || jpeg[1] != kSoi) return {};
    // Markers up to the first scan, each with its 2-byte length; the Exif block is an APP1 among them.
    std::size_t at = 2;
    while (at + 4 <= jpeg.size()) {
        if (jpeg[at] != 0xFF) return {};  // the decoder tells of a damaged file
        const std::uint8_t marker = jpeg[at + 1];
        // Stepping a single byte lets the last 0xFF of a run pair with the marker code after it.
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == kSos) return {};
        // The length counts its own two bytes but not the marker: 16 means a body of 14 bytes and
        // the next marker 18 bytes on. Below 2, `length - 2` would wrap.
        const std::size_t length = std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3];
        if (length < 2 || at + 2 + length > jpeg.size()) return {};
        const std::span<const std::uint8_t> body = jpeg.subspan(at + 4, length - 2);
        // An APP1 segment without the signature is passed over, as other data may use that marker
        // too. The size test keeps std::equal inside the body.
        if (marker == kApp1 && body.size() >= sizeof kExifSignature &&
            std::equal(kExifSignature, kExifSignature + sizeof kExifSignature, body.begin()))
            return FromExifBlock(body);
        at += 2 + length;
    }
    return {};
}

}  // namespace quorp
