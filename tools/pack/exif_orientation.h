#pragma once
// The Orientation tag (0x0112) of a JPEG's Exif block: how a camera held sideways stored its photo.
// Read from the APP1 "Exif" segment's first IFD, every offset bounds-checked; a broken block is no
// reason to refuse a photo, only to show it as stored, with a warning.
#include <cstdint>
#include <span>
#include <string>

namespace quorp {

struct ExifOrientation {
    int value = 1;        // 1 to 8 as Exif numbers them; 1 (as stored) when the photo has none
    std::string warning;  // why a block that is there could not be read, or empty
};

ExifOrientation ReadExifOrientation(std::span<const std::uint8_t> jpeg);

}  // namespace quorp
