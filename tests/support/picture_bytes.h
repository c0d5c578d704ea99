#pragma once
// Small pictures for the picture checks: JPEGs from libjpeg-turbo, PNG headers, and headers that
// claim another size than the pixels that follow (a hostile file costs a few hundred bytes).
#include <turbojpeg.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace quorp::testing {

// Packed RGB pixels of width x height as a JPEG of quality 90.
inline std::string EncodeRgbJpeg(const std::string& rgb, int width, int height,
                                 int subsampling = TJSAMP_444) {
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(encoder, reinterpret_cast<const unsigned char*>(rgb.data()), width, 0, height, TJPF_RGB,
                &jpeg, &size, subsampling, 90, 0);
    std::string bytes(reinterpret_cast<char*>(jpeg), size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
}

// A width x height gradient JPEG.
inline std::string GradientJpeg(int width, int height) {
    std::string rgb(static_cast<std::size_t>(width) * height * 3, '\0');
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<char>(i * 7 % 251);
    return EncodeRgbJpeg(rgb, width, height);
}

// The same JPEG with its frame header claiming width x height.
inline std::string ClaimJpegSize(std::string jpeg, int width, int height) {
    const std::size_t frame =
        jpeg.find("\xFF\xC0");  // baseline frame header: length, precision, height, width
    if (frame == std::string::npos) return jpeg;
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width);
    return jpeg;
}

// The headers of a JPEG claiming width x height and nothing else: a start of image, a baseline
// frame of one component and the header of its scan, with no tables and no coded data.
inline std::string HeadersOnlyJpeg(int width, int height) {
    std::string bytes = "\xFF\xD8";                 // start of image
    bytes += std::string("\xFF\xC0\0\x0B\x08", 5);  // frame: length 11, 8-bit samples
    bytes += {static_cast<char>(height >> 8), static_cast<char>(height), static_cast<char>(width >> 8),
              static_cast<char>(width)};
    bytes += std::string("\x01\x01\x11\0", 4);  // one component: id 1, no subsampling, table 0
    bytes += std::string("\xFF\xDA\0\x08\x01\x01\0\0\x3F\0", 10);  // its scan: coefficients 0 to 63
    return bytes;
}

inline void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

// The CRC-32 of PNG chunks (the zlib one), bit by bit: test files are small.
inline std::uint32_t PngCrc(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A PNG signature and a well-formed IHDR chunk claiming width x height (8-bit RGBA), and nothing
// after it.
inline std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string chunk = "IHDR";
    AppendBigEndian(chunk, width);
    AppendBigEndian(chunk, height);
    chunk += std::string("\x08\x06\0\0\0", 5);
    std::string bytes = "\x89PNG\r\n\x1A\n";
    AppendBigEndian(bytes, 13);
    bytes += chunk;
    AppendBigEndian(bytes, PngCrc(chunk));
    return bytes;
}

// A real PNG whose IHDR chunk, CRC included, claims width x height instead.
inline std::string ClaimPngSize(const std::string& png, std::uint32_t width, std::uint32_t height) {
    constexpr std::size_t kIhdrEnd = 8 + 4 + 4 + 13 + 4;
    return PngHeader(width, height) + png.substr(kIhdrEnd);
}

}  // namespace quorp::testing
