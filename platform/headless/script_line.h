#pragma once
// Reading a script one line at a time, with a bound on the line: a script of one endless line (a
// device, a stream that never ends) fails instead of filling the memory.
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/result.h"

namespace quorp {

inline constexpr std::size_t kMaxScriptLine = 64 * 1024;  // bytes, the newline not counted

// The next line without its newline; nullopt at the end of the script.
Result<std::optional<std::string>> ReadScriptLine(std::istream& script);

}  // namespace quorp
