/*
 * Turns the text into key presses in one pass from left to right, each branch moving past exactly
 * the bytes it used. The first unknown key or bad byte sequence fails the whole text, so a partial
 * list is never returned.
 */
#include "platform/headless/typed_text.h"

#include <string>

#include "core/utf8.h"

namespace quorp {

Result<std::vector<KeyPress>> ParseTypedText(std::string_view text) {
    std::vector<KeyPress> keys;
    for (std::size_t at = 0; at < text.size();) {
        // Tested before the named keys, so "{{enter}" types "{" and then the characters "enter}".
        if (text.substr(at, 2) == "{{") {
            keys.push_back({KeyPress::Kind::Character, U'{'});
            at += 2;
            continue;
        }
        if (text[at] == '{') {
            const std::size_t close = text.find('}', at);
            // Without a closing brace the word runs to the end of the text, matches no key and is
            // quoted in the error.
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
        const Utf8Char c = DecodeUtf8Char(text.substr(at));
        if (!c.ok()) return Fail("text is not valid UTF-8 at byte " + std::to_string(at + 1));
        keys.push_back({KeyPress::Kind::Character, c.codePoint});
        at += c.read;
    }
    return keys;
}

}  // namespace quorp
