#pragma once
// Photos for the `quorp-pack make` tests: JPEGs of coloured blocks, an Exif block to put in one,
// PNGs with transparency, and reading back a made picture's colours.
#include <cairo.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/formats.h"
#include "tests/support/picture_bytes.h"

namespace quorp::testing {

using Rgb = std::array<int, 3>;

// A JPEG of `grid` blocks (rows top to bottom, each a row of colours), each block `side` pixels.
inline std::string BlockJpeg(const std::vector<std::vector<Rgb>>& grid, int side) {
    const int width = static_cast<int>(grid[0].size()) * side, height = static_cast<int>(grid.size()) * side;
    std::string rgb;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c : grid[y / side][x / side]) rgb += static_cast<char>(c);
        }
    }
    return EncodeRgbJpeg(rgb, width, height);
}

// An Exif APP1 block whose TIFF part is `tiff`, put right after the JPEG's start of image.
inline std::string WithExif(const std::string& jpeg, const std::string& tiff) {
    const std::string body = std::string("Exif\0\0", 6) + tiff;
    const std::size_t length = body.size() + 2;
    return jpeg.substr(0, 2) + "\xFF\xE1" + static_cast<char>(length >> 8) + static_cast<char>(length) +
           body + jpeg.substr(2);
}

// A TIFF header and an IFD0 of one entry: `tag` of `type` and count 1 holding `value`, in the
// byte order of Motorola ("MM") or Intel ("II").
inline std::string OneEntryTiff(bool big_endian, std::uint16_t tag, std::uint16_t type, std::uint16_t value) {
    auto u16 = [&](std::uint16_t v) {
        return big_endian ? std::string{static_cast<char>(v >> 8), static_cast<char>(v)}
                          : std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    auto u32 = [&](std::uint32_t v) {
        return big_endian ? u16(static_cast<std::uint16_t>(v >> 16)) + u16(static_cast<std::uint16_t>(v))
                          : u16(static_cast<std::uint16_t>(v)) + u16(static_cast<std::uint16_t>(v >> 16));
    };
    return std::string(big_endian ? "MM" : "II") + u16(42) + u32(8) + u16(1) + u16(tag) + u16(type) + u32(1) +
           u16(value) + u16(0) + u32(0);
}

inline std::string OrientationTiff(std::uint16_t orientation, bool big_endian = true) {
    return OneEntryTiff(big_endian, 0x0112, 3, orientation);
}

// A width x height ARGB PNG drawn by `draw` on a transparent surface, written to `path`.
template <class Draw>
void WritePng(const std::filesystem::path& path, int width, int height, Draw draw) {
    std::filesystem::create_directories(path.parent_path());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

inline Rgb PixelAt(const Texture& picture, int x, int y) {
    const std::uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
    return {pixel[0], pixel[1], pixel[2]};
}

// Whether two colours differ by at most `tolerance` in each channel (JPEG rounds and bleeds).
inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 12) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(a[c] - b[c]) > tolerance) return false;
    }
    return true;
}

}  // namespace quorp::testing
