#pragma once
// The game's one UTF-8 codec. Text from files, layouts and SDL is UTF-8; the characters of the save
// file and of the board are UTF-16 code units; typed keys are code points.
#include <cstddef>
#include <cstdint>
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

// One UTF-8 sequence read from the start of a text.
struct Utf8Char {
    enum class Fault : std::uint8_t {
        None,
        // A stray byte, a continuation byte missing, an overlong form, a surrogate or a value past
        // U+10FFFF.
        Malformed,
        // The text ends inside the sequence.
        CutShort,
    };
    char32_t codePoint = 0;  // 0 when faulty
    // The bytes looked at: the whole sequence, or up to and including the byte that shows it
    // malformed (all that is left when cut short).
    std::size_t read = 0;
    Fault fault = Fault::None;

    bool ok() const { return fault == Fault::None; }
};

// The first character of a text that is not empty.
Utf8Char DecodeUtf8Char(std::string_view text);

// The code points of UTF-8 text; each byte that starts no valid sequence is skipped.
std::u32string DecodeUtf8(std::string_view text);

// UTF-16 of UTF-8 text; each byte that starts no valid sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// Appends the UTF-8 form of one code point (1 to 4 bytes).
void AppendUtf8(std::string& out, char32_t codePoint);

// Appends the UTF-16 form of one code point (one unit, or a surrogate pair past U+FFFF).
void AppendUtf16(std::u16string& out, char32_t codePoint);

// The code point that starts at text[at], and how many units it takes (2 for a surrogate pair). A
// lone surrogate comes back as itself, taking one unit.
char32_t CodePointAt(std::u16string_view text, std::size_t at, std::size_t& units);

// The index of the first half of a surrogate pair that has no other half, if any.
std::optional<std::size_t> FindUnpairedSurrogate(std::u16string_view text);

// UTF-8 of UTF-16 text; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace quorp
