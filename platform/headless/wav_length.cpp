/*
 * Walks the chunks after the 12-byte RIFF header, remembers the byte rate from the format chunk
 * and divides the data size by it at the first data chunk.
 */
#include "platform/headless/wav_length.h"

#include <string_view>

namespace quorp {
namespace {

// Little-endian: bytes 10 B1 02 00 give 176400. The caller must have checked that four bytes
// remain.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

bool HasTag(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

}  // namespace

Result<double> WavLengthSeconds(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        return Fail("not a RIFF/WAVE file");
    }
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (HasTag(bytes, at, "fmt ")) {
            // The 16 bytes checked here cover the byte rate, read at offset 8 of the body.
            if (size < 16 || body + 16 > bytes.size()) return Fail("WAVE format chunk is truncated");
            byteRate = ReadU32(bytes, body + 8);
        } else if (HasTag(bytes, at, "data")) {
            if (byteRate == 0) return Fail("WAVE data comes before a usable format chunk");
            // A header written before the recording ended may claim more than the file holds.
            const std::uint64_t available = bytes.size() - body;
            // With 352800 bytes present at 176400 per second, a larger claimed size still gives 2
            // seconds.
            const std::uint64_t dataSize = size < available ? size : available;
            return static_cast<double>(dataSize) / byteRate;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1);
    }
    return Fail("WAVE file has no data chunk");
}

}  // namespace quorp
