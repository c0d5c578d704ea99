/*
 * Checks how a script's typed text becomes key presses: plain characters pass through as code
 * points, names in braces become keys, and malformed input gives an error result instead of a
 * partial list.
 */
#include "platform/headless/typed_text.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

using Kind = KeyPress::Kind;

TEST(ParseTypedText, CharactersAndNamedKeys) {
    struct Case {
        const char* text;
        std::vector<std::pair<Kind, char32_t>> keys;
    };
    // A doubled opening brace types one brace, while a closing brace outside a key name stands for
    // itself, so {{x} gives three characters. Named keys carry the character 0.
    const Case cases[] = {
        {"ab", {{Kind::Character, U'a'}, {Kind::Character, U'b'}}},
        {"é œ", {{Kind::Character, U'é'}, {Kind::Character, U' '}, {Kind::Character, U'œ'}}},
        {"ß{backspace}", {{Kind::Character, U'ß'}, {Kind::Backspace, 0}}},
        {"{enter}a", {{Kind::Enter, 0}, {Kind::Character, U'a'}}},
        {"{escape}{{x}",
         {{Kind::Escape, 0}, {Kind::Character, U'{'}, {Kind::Character, U'x'}, {Kind::Character, U'}'}}},
        {"{enter}a", {{Kind::Enter, 0}, {Kind::Character, U'a'}}},
        {"\xF0\x9F\x98\x80", {{Kind::Character, U'\U0001F600'}}},
    };
    for (const Case& c : cases) {
        Result<std::vector<KeyPress>> keys = ParseTypedText(c.text);
        ASSERT_TRUE(keys.ok()) << c.text;
        std::vector<std::pair<Kind, char32_t>> got;
        for (const KeyPress& key : *keys) got.emplace_back(key.kind, key.character);
        EXPECT_EQ(got, c.keys) << c.text;
    }
}

TEST(ParseTypedText, RefusesBrokenText) {
    // In order: an unclosed key name, an unknown key, a UTF-8 sequence cut short, an overlong
    // form, a surrogate, and a stray continuation byte after a good letter.
    for (const char* text : {"{backspace", "{tab}", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "a\x80"}) {
        EXPECT_FALSE(ParseTypedText(text).ok()) << text;
    }
}

}  // namespace
}  // namespace quorp
