#include "core/utf8.h"

namespace quorp {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3f));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

char32_t CodePointAt(std::u16string_view text, std::size_t at, std::size_t& units) {
    const char32_t unit = text[at];
    if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
        units = 2;
        return 0x10000 + ((unit - 0xd800) << 10) + (char32_t(text[at + 1]) - 0xdc00);
    }
    units = 1;
    return unit;
}

std::optional<std::size_t> FindUnpairedSurrogate(std::u16string_view text) {
    std::size_t units = 1;
    for (std::size_t i = 0; i < text.size(); i += units) {
        if (IsSurrogate(CodePointAt(text, i, units))) return i;
    }
    return std::nullopt;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    std::size_t units = 1;
    for (std::size_t i = 0; i < text.size(); i += units) {
        const char32_t c = CodePointAt(text, i, units);
        AppendUtf8(out, IsSurrogate(c) ? U'\ufffd' : c);
    }
    return out;
}

}  // namespace quorp
