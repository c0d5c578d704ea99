#include "core/picture_header.h"

#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace quorp {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 2> kJpegStart = {0xFF, 0xD8};
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kTemporary = 0x01;
constexpr std::size_t kPngHeaderBytes = 24;
// The decoder reads a damaged segment up to a quantisation table (129 bytes) past its length.
constexpr std::size_t kJpegHeaderMargin = 1024;

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

Result<PictureHeader> WithinLimits(PictureHeader header, std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) {
        return Fail("picture of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels is empty");
    }
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        return Fail("picture of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels is too large (at most " + std::to_string(kMaxPictureSide) + " a side)");
    }
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    return header;
}

bool IsRestartMarker(std::uint8_t marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

// The scans (start-of-scan markers) of a JPEG up to `most` + 1, walking its segments from the start
// of image on. The coded data of a scan holds no marker but restarts: every 0xFF there is followed
// by a stuffed zero or a restart marker. A stream cut short is counted as far as it goes.
int CountJpegScans(std::span<const std::uint8_t> bytes, int most) {
    int scans = 0;
    std::size_t at = kJpegStart.size();
    while (scans <= most) {
        // Bytes that are no marker are skipped, as the decoder skips them; then the fill bytes.
        while (at < bytes.size() && bytes[at] != 0xFF) ++at;
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;
        if (at >= bytes.size()) break;
        const std::uint8_t marker = bytes[at++];
        if (marker == kEndOfImage) break;
        if (IsRestartMarker(marker) || marker == kTemporary) continue;  // markers without a segment
        if (at + 2 > bytes.size()) break;
        const std::size_t length = std::size_t{bytes[at]} << 8 | bytes[at + 1];
        if (length < 2) break;  // damaged: the decoder says so
        at += length;
        if (marker != kStartOfScan) continue;
        ++scans;
        for (; at + 1 < bytes.size(); ++at) {
            if (bytes[at] == 0xFF && bytes[at + 1] != 0x00 && !IsRestartMarker(bytes[at + 1])) break;
        }
    }
    return scans;
}

// Where the decoder stops reading a JPEG's header: the end of its first scan's header (a scan of
// no components is no scan), or its end of image. Its segments are walked as the decoder walks
// them: bytes that are no marker, fill bytes and stuffed zeros skipped. Nothing when `bytes` ends
// first, or when a length is damaged (where the decoder reads on from cannot be told).
std::optional<std::size_t> EndOfJpegHeader(std::span<const std::uint8_t> bytes) {
    std::size_t at = kJpegStart.size();
    for (;;) {
        while (at < bytes.size() && bytes[at] != 0xFF) ++at;
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;
        if (at >= bytes.size()) return std::nullopt;
        const std::uint8_t marker = bytes[at++];
        if (marker == kEndOfImage) return at;
        if (marker == 0x00 || IsRestartMarker(marker) || marker == kTemporary) continue;
        if (at + 2 > bytes.size()) return std::nullopt;
        const std::size_t length = std::size_t{bytes[at]} << 8 | bytes[at + 1];
        if (length < 2) return std::nullopt;
        const std::size_t segment = at;
        at += length;
        if (at > bytes.size()) return std::nullopt;
        if (marker == kStartOfScan && length > 2 && bytes[segment + 2] != 0) return at;
    }
}

struct TurboJpegCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};

Result<PictureHeader> ReadPngOrJpegHeader(std::span<const std::uint8_t> bytes,
                                          Result<PictureHeader> (*readJpeg)(std::span<const std::uint8_t>)) {
    if (bytes.empty()) return Fail("empty file");
    if (StartsWith(bytes, kPngSignature)) return ReadPngHeader(bytes);
    if (StartsWith(bytes, kJpegStart)) return readJpeg(bytes);
    return Fail("not a PNG or JPEG picture");
}

}  // namespace

Result<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes) {
    return ReadPngOrJpegHeader(bytes, ReadJpegHeader);
}

Result<PictureHeader> ReadPictureFrameHeader(std::span<const std::uint8_t> head) {
    return ReadPngOrJpegHeader(head, ReadJpegFrameHeader);
}

bool HoldsPictureFrameHeader(std::span<const std::uint8_t> head) {
    if (StartsWith(head, kPngSignature)) return head.size() >= kPngHeaderBytes;
    if (StartsWith(head, kJpegStart)) {
        const std::optional<std::size_t> end = EndOfJpegHeader(head);
        return end && head.size() >= *end + kJpegHeaderMargin;
    }
    return head.size() >= kPngSignature.size();
}

Result<PictureHeader> ReadPngHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Fail("empty file");
    if (!StartsWith(bytes, kPngSignature)) return Fail("not a PNG: no PNG signature");
    // Signature, then the IHDR chunk first of all: length 13, type, width, height.
    constexpr std::array<std::uint8_t, 8> kIhdrStart = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (bytes.size() < kPngHeaderBytes) return Fail("not a PNG: cut off in its header");
    if (!StartsWith(bytes.subspan(8), kIhdrStart)) return Fail("not a PNG: no IHDR chunk first");
    return WithinLimits({PictureFormat::Png}, BigEndian32(bytes, 16), BigEndian32(bytes, 20));
}

Result<PictureHeader> ReadJpegHeader(std::span<const std::uint8_t> bytes) {
    Result<PictureHeader> header = ReadJpegFrameHeader(bytes);
    if (!header) return header;
    const int scans = CountJpegScans(bytes, kMaxJpegScans);
    if (scans > kMaxJpegScans) {
        return Fail("JPEG of more than " + std::to_string(kMaxJpegScans) +
                    " scans is too costly to decode (an encoder makes about ten)");
    }
    return header;
}

Result<PictureHeader> ReadJpegFrameHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Fail("empty file");
    std::unique_ptr<void, TurboJpegCloser> decoder(tjInitDecompress());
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
