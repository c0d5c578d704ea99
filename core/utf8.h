#pragma once
// UTF-16 code units (the characters of the save file and of the board) to UTF-8 text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorp {

inline bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xd800 && unit <= 0xdbff;
}
inline bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xdc00 && unit <= 0xdfff;
}
inline bool IsSurrogate(char32_t unit) {
    return unit >= 0xd800 && unit <= 0xdfff;
}

// Appends the UTF-8 form of one code point (1 to 4 bytes).
void AppendUtf8(std::string& out, char32_t codePoint);

// The code point that starts at text[at], and how many units it takes (2 for a surrogate pair). A
// lone surrogate comes back as itself, taking one unit.
char32_t CodePointAt(std::u16string_view text, std::size_t at, std::size_t& units);

// The index of the first half of a surrogate pair that has no other half, if any.
std::optional<std::size_t> FindUnpairedSurrogate(std::u16string_view text);

// UTF-8 of UTF-16 text; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace quorp
