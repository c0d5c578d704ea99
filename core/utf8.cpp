/*
 * Converts text between UTF-8, UTF-16 and code points. The UTF-8 readers loop over DecodeUtf8Char,
 * which takes one sequence from the front of a view and reports a fault instead of throwing, so
 * the loop decides whether a bad byte is dropped or replaced. The UTF-16 readers loop over
 * CodePointAt, and the Append functions write the results. No state is kept between calls.
 */
#include "core/utf8.h"

namespace quorp {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

// How many continuation bytes follow a lead byte, and the bits the lead gives.
struct Lead {
    std::size_t extra;
    char32_t bits;
};

// Nothing for a byte that starts no sequence: a continuation byte, C0 and C1 (they only start
// overlong forms), F5..FF.
std::optional<Lead> LeadOf(unsigned char byte) {
    if (byte < 0x80) return Lead{0, byte};
    if (byte >= 0xc2 && byte <= 0xdf) return Lead{1, byte & 0x1fu};
    if (byte >= 0xe0 && byte <= 0xef) return Lead{2, byte & 0x0fu};
    if (byte >= 0xf0 && byte <= 0xf4) return Lead{3, byte & 0x07u};
    return std::nullopt;
}

// The smallest code point that needs a sequence of this many continuation bytes.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};

}  // namespace

Utf8Char DecodeUtf8Char(std::string_view text) {
    const std::optional<Lead> lead = LeadOf(static_cast<unsigned char>(text[0]));
    if (!lead) return {0, 1, Utf8Char::Fault::Malformed};
    const std::size_t extra = lead->extra;
    char32_t code = lead->bits;
    for (std::size_t k = 1; k <= extra; ++k) {
        // Checked byte by byte, so a wrong byte counts before a missing one: E2 41 is Malformed,
        // E2 82 is CutShort with read 2.
        if (k >= text.size()) return {0, text.size(), Utf8Char::Fault::CutShort};
        const auto next = static_cast<unsigned char>(text[k]);
        if (!IsContinuation(next)) return {0, k + 1, Utf8Char::Fault::Malformed};
        code = code << 6 | (next & 0x3f);
    }
    // The lead byte alone cannot rule these out: E0 80 80 gives 0, below 0x800; ED A0 80 gives the
    // surrogate D800; F4 90 80 80 gives 0x110000.
    if (code < kSmallest[extra] || code > 0x10ffff || IsSurrogate(code))
        return {0, extra + 1, Utf8Char::Fault::Malformed};
    return {code, extra + 1, Utf8Char::Fault::None};
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = DecodeUtf8Char(text.substr(at));
        if (c.ok()) out += c.codePoint;
        // A fault advances one byte, not c.read: in E2 41 two bytes were looked at, but the 41 is
        // a good 'A' and must be read again.
        at += c.ok() ? c.read : 1;
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = DecodeUtf8Char(text.substr(at));
        AppendUtf16(out, c.ok() ? c.codePoint : U'\ufffd');
        at += c.ok() ? c.read : 1;
    }
    return out;
}

// Surrogates are not checked for here and would come out as three bytes, so Utf16ToUtf8 replaces
// them before the call.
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

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    // U+1F600 less 0x10000 is 0xF600: the upper ten bits 0x3D give D83D, the lower ten 0x200 give
    // DE00.
    out += static_cast<char16_t>(0xd800 + ((c - 0x10000) >> 10));
    out += static_cast<char16_t>(0xdc00 + ((c - 0x10000) & 0x3ff));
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
        // A whole pair comes back as 0x10000 or more, so a surrogate value here is a lone half,
        // high or low.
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
