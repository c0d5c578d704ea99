#pragma once
// Opening addresses in the system's browser or store through the desktop opener (xdg-open).
// The address goes to the opener as one argument of its own, never through a shell, and only
// web and store addresses are passed on.
#include <string>
#include <string_view>

#include "platform/result.h"

namespace quorp {

inline constexpr const char* kDesktopOpener = "xdg-open";

// http:, https: and market: addresses without control characters.
bool IsOpenableAddress(std::string_view address);

// Starts `program address` detached (it is reaped at once and never waited for). Fails for an
// address that is not openable or when the program cannot be started.
Status OpenAddress(const std::string& program, const std::string& address);

}  // namespace quorp
