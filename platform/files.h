#pragma once
// File operations shared by both backends. Every failure names the path and the OS error.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/result.h"

namespace quorp {

bool FileExists(const std::string& path);

// Fails for a file larger than `maxBytes`, before reading it.
Result<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::uint64_t maxBytes = UINT64_MAX);

// Writes a temporary file next to `path`, flushes it to disk, renames it over `path` and flushes
// the folder, so that an interruption leaves either the old file or the new one, never a mix.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Renames a file that cannot be used to "<path>.bad-YYYYMMDD-HHMMSS" (the local time `when`),
// adding "-2", "-3"... if that name is taken, and returns the new path. Nothing is deleted.
Result<std::string> MoveAside(const std::string& path, const DateTime& when);

}  // namespace quorp
