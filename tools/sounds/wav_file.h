#pragma once
// 16-bit PCM mono WAV files.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/result.h"

namespace quorp::sounds {

// Samples in -1..1 become 16-bit integers; anything beyond is clamped.
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);

Status WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

}  // namespace quorp::sounds
