#pragma once
// The playing time of a RIFF/WAVE file, read from its header.
#include <cstdint>
#include <span>

#include "core/result.h"

namespace quorp {

// Seconds of sound in the "data" chunk, from the byte rate of the "fmt " chunk. Fails for anything
// that is not a well-formed WAVE header; never reads past the bytes given.
Result<double> WavLengthSeconds(std::span<const std::uint8_t> bytes);

}  // namespace quorp
