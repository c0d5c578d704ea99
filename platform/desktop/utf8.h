#pragma once
// Decoding typed text (SDL delivers it as UTF-8).
#include <string>
#include <string_view>

namespace quorp {

// The code points of a UTF-8 text; malformed or overlong sequences are skipped.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace quorp
