#include "platform/headless/typed_text.h"

#include <string>

namespace quorp {
namespace {

// Decodes one UTF-8 character at `at`, moving past it; 0 for a malformed sequence.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || at + length > text.size()) return 0;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    at += length;
    return c;
}

}  // namespace

Result<std::vector<KeyPress>> ParseTypedText(std::string_view text) {
    std::vector<KeyPress> keys;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, 2) == "{{") {
            keys.push_back({KeyPress::Kind::Character, U'{'});
            at += 2;
            continue;
        }
        if (text[at] == '{') {
            const std::size_t close = text.find('}', at);
            const std::string_view word =
                text.substr(at, close == std::string_view::npos ? close : close - at + 1);
            if (word == "{backspace}") {
                keys.push_back({KeyPress::Kind::Backspace});
            } else if (word == "{escape}") {
                keys.push_back({KeyPress::Kind::Escape});
            } else if (word == "{enter}") {
                keys.push_back({KeyPress::Kind::Enter});
            } else {
                return Fail("unknown key " + std::string(word) +
                            " (known: {backspace}, {escape}, {enter}, {{)");
            }
            at += word.size();
            continue;
        }
        const char32_t c = NextCharacter(text, at);
        if (c == 0) return Fail("text is not valid UTF-8 at byte " + std::to_string(at + 1));
        keys.push_back({KeyPress::Kind::Character, c});
    }
    return keys;
}

}  // namespace quorp
