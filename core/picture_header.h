#pragma once
// The size a PNG or JPEG claims in its header, read before anything is allocated for the pixels.
// A header may claim up to 65535 x 65535 (JPEG) or 2^31 - 1 a side (PNG); no picture of the game
// needs more than the limits below, so a larger claim is refused as it is read. So is a JPEG of
// more scans than any encoder makes (a progressive one has about ten): each scan costs a pass over
// the whole picture, so a file of a few hundred kilobytes could keep a decoder busy for seconds.
#include <cstdint>
#include <span>
#include <string_view>

#include "core/result.h"

namespace quorp {

inline constexpr int kMaxPictureSide = 4096;
inline constexpr int kMaxJpegScans = 100;
// The largest picture file worth reading; no picture of the game comes near it.
inline constexpr std::uint64_t kMaxPictureBytes = 16u << 20;

enum class PictureFormat { Png, Jpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    int width = 0;
    int height = 0;
};

// The header of a PNG or a JPEG, told apart by their signatures. Fails with the reason for a
// person: "empty file", "not a PNG or JPEG picture", "not a JPEG: ...", "... pixels is too large",
// "JPEG of more than 100 scans ...".
Result<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes);

// As ReadPictureHeader without a JPEG's count of scans, which needs the whole file: from `head`, the
// first bytes of the file up to where HoldsPictureFrameHeader holds (or the whole file, if shorter),
// it gives what it would give from the whole file.
Result<PictureHeader> ReadPictureFrameHeader(std::span<const std::uint8_t> head);

// Whether `head`, the first bytes of a picture file, is enough for ReadPictureFrameHeader: 24 bytes
// of a PNG; of a JPEG, its segments up to the header of its first scan, and a margin for a damaged
// segment that the decoder reads past the length it gives; of anything else, 8 bytes.
bool HoldsPictureFrameHeader(std::span<const std::uint8_t> head);

// The header of a PNG: its signature and IHDR chunk (the first 24 bytes are enough).
Result<PictureHeader> ReadPngHeader(std::span<const std::uint8_t> bytes);

// The header of a JPEG: its frame header, wherever it is in the file, and a count of its scans
// (at most kMaxJpegScans), read from its markers without decoding anything.
Result<PictureHeader> ReadJpegHeader(std::span<const std::uint8_t> bytes);

// The frame header of a JPEG alone, as the decoder reads it up to its first scan.
Result<PictureHeader> ReadJpegFrameHeader(std::span<const std::uint8_t> bytes);

}  // namespace quorp
