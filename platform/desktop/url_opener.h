#pragma once
// Opening addresses in the system's browser or store through the desktop opener (xdg-open).
// The address goes to the opener as one argument of its own, never through a shell. Web and store
// addresses are passed on, and file: addresses only for files inside the game's assets folder (its
// own privacy pages); nothing else.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"

namespace quorp {

inline constexpr const char* kDesktopOpener = "xdg-open";

// http:, https: and market: addresses without control characters.
bool IsOpenableAddress(std::string_view address);

// The file: address of a path, with every byte outside letters, digits and "-._~/" percent-encoded.
std::string FileAddressOf(const std::filesystem::path& path);

// What the opener may be given for `address`: a web or store address as it is; a file: address, or
// a path relative to the assets folder ("privacy/quorp.html"), as the file: address of the real
// path of a file inside `assetsFolder` (links and ".." resolved, so what was checked is what opens).
// Anything else fails; with an empty `assetsFolder` no file is opened.
Result<std::string> AddressToOpen(std::string_view address, const std::filesystem::path& assetsFolder);

// Starts `program` with AddressToOpen(address) detached (it is reaped at once and never waited for).
// Fails for an address that is not openable or when the program cannot be started.
Status OpenAddress(const std::string& program, const std::string& address,
                   const std::filesystem::path& assetsFolder = {});

}  // namespace quorp
