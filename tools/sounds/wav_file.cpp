/*
 * Builds a complete WAV image in memory, then writes it to disk in one go. EncodeWav puts a
 * 44-byte header before the samples, using the helpers to append tags and numbers byte by byte, so
 * the result does not depend on the machine's byte order.
 */
#include "tools/sounds/wav_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

namespace quorp::sounds {
namespace {

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// Lowest byte first: 22050 is 0x5622 and becomes 22 56 00 00 in four bytes.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
    constexpr int kChannels = 1, kBits = 16, kBytesPerSample = kBits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. One sample
    // gives 38 in a 46-byte file.
    PutLittleEndian(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate * kChannels * kBytesPerSample), 4);
    PutLittleEndian(out, kChannels * kBytesPerSample, 2);
    PutLittleEndian(out, kBits, 2);
    PutTag(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    for (float sample : samples) {
        // Clamping comes first, since mixed voices can exceed 1 and would not fit 16 bits. 0.5
        // becomes 16384.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

Status WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate) {
    const std::vector<std::uint8_t> bytes = EncodeWav(samples, sampleRate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Tested after close, so one check covers failures in opening, writing and the final flush.
    if (!file) return Fail(path.string() + ": cannot write");
    return Ok{};
}

}  // namespace quorp::sounds
