/*
 * Feeds DecodeUtf8 byte strings beside the code points expected of them: sequences of one to four
 * bytes come out whole, while malformed bytes vanish without a replacement character and the valid
 * letters next to them survive.
 */
#include "platform/desktop/utf8.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

TEST(Utf8, DecodesAndSkipsWhatIsMalformed) {
    const std::pair<std::string, std::u32string> cases[] = {
        {"abc", U"abc"},
        {"\xC3\xA9\xC5\x93\xC3\x9F\xC3\xB1\xC3\xA3", U"éœßñã"},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", U"€😀"},
        {"a\xC3", U"a"},              // cut short
        {"\x80z", U"z"},              // stray continuation byte
        {"\xC0\xAF!", U"!"},          // overlong '/'
        {"\xED\xA0\x80x", U"x"},      // a surrogate
        {"\xF4\x90\x80\x80y", U"y"},  // beyond U+10FFFF
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DecodeUtf8(text), expected) << text;
}

}  // namespace
}  // namespace quorp
