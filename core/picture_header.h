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

// The header of a PNG: its signature and IHDR chunk (the first 24 bytes are enough).
Result<PictureHeader> ReadPngHeader(std::span<const std::uint8_t> bytes);

// The header of a JPEG: its frame header, wherever it is in the file, and a count of its scans
// (at most kMaxJpegScans), read from its markers without decoding anything.
Result<PictureHeader> ReadJpegHeader(std::span<const std::uint8_t> bytes);

}  // namespace quorp
