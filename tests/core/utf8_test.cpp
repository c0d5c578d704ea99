/*
 * Checks the UTF-8 readers against one shared table, then the way back from UTF-16. The table runs
 * each text through DecodeUtf8, Utf8ToUtf16 and DecodeUtf8Char, so the three must agree on what is
 * malformed though each answers it differently.
 */
#include "core/utf8.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

using Fault = Utf8Char::Fault;

// Each text as the three readers take it: code points with the malformed bytes skipped (typed
// text), UTF-16 with each of them as U+FFFD (words and layouts), and its first character with the
// bytes looked at (the save file, which names the byte where a fault lies).
TEST(Utf8, DecodesEveryFormAndRefusesWhatIsMalformed) {
    // A fault leaves first.codePoint at 0, which a real NUL byte gives too, so only the fault
    // field tells them apart.
    struct Case {
        const char* what;
        std::string text;
        std::u32string skipped;
        std::u16string replaced;
        Utf8Char first;
    };
    // After a fault the text readers move on by one byte, not by the count in `read`. For C3
    // followed by z, `read` is 2 because z was looked at, yet z is kept in both texts. In the same
    // way F4 90 80 80 becomes four U+FFFD, one for each byte. The NUL texts are built by length,
    // since a plain literal would end at the NUL and come out empty.
    const Case cases[] = {
        {"ASCII", "abc", U"abc", u"abc", {U'a', 1, Fault::None}},
        {"two bytes", "\xC3\xA9\xC5\x93\xC3\x9F", U"éœß", u"éœß", {U'é', 2, Fault::None}},
        {"three bytes", "\xE2\x82\xAC", U"€", u"€", {U'€', 3, Fault::None}},
        {"four bytes: a surrogate pair in UTF-16",
         "\xF0\x9F\x98\x80",
         U"😀",
         u"\xD83D\xDE00",
         {U'😀', 4, Fault::None}},
        {"the last code point",
         "\xF4\x8F\xBF\xBF",
         U"\U0010FFFF",
         u"\xDBFF\xDFFF",
         {U'\U0010FFFF', 4, Fault::None}},
        {"a NUL byte",
         std::string(1, '\0'),
         std::u32string(1, U'\0'),
         std::u16string(1, u'\0'),
         {0, 1, Fault::None}},
        {"cut short", "\xE2\x82", U"", u"\xFFFD\xFFFD", {0, 2, Fault::CutShort}},
        {"a letter where a continuation byte belongs", "\xC3z", U"z", u"\xFFFDz", {0, 2, Fault::Malformed}},
        {"stray continuation byte", "\x80z", U"z", u"\xFFFDz", {0, 1, Fault::Malformed}},
        {"overlong '/' in two bytes", "\xC0\xAF!", U"!", u"\xFFFD\xFFFD!", {0, 1, Fault::Malformed}},
        {"overlong '/' in three bytes", "\xE0\x80\xAF", U"", u"\xFFFD\xFFFD\xFFFD", {0, 3, Fault::Malformed}},
        {"overlong in four bytes",
         "\xF0\x8F\xBF\xBF",
         U"",
         u"\xFFFD\xFFFD\xFFFD\xFFFD",
         {0, 4, Fault::Malformed}},
        {"a surrogate", "\xED\xA0\x80x", U"x", u"\xFFFD\xFFFD\xFFFDx", {0, 3, Fault::Malformed}},
        {"beyond U+10FFFF",
         "\xF4\x90\x80\x80y",
         U"y",
         u"\xFFFD\xFFFD\xFFFD\xFFFDy",
         {0, 4, Fault::Malformed}},
        {"no lead byte starts with F5", "\xF5\x80", U"", u"\xFFFD\xFFFD", {0, 1, Fault::Malformed}},
        {"a byte that is never UTF-8", "\xFF", U"", u"\xFFFD", {0, 1, Fault::Malformed}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.text), c.skipped) << c.what;
        EXPECT_EQ(Utf8ToUtf16(c.text), c.replaced) << c.what;
        const Utf8Char first = DecodeUtf8Char(c.text);
        EXPECT_EQ(std::tie(first.codePoint, first.read, first.fault),
                  std::tie(c.first.codePoint, c.first.read, c.first.fault))
            << c.what;
    }
}

// A lone half, high or low, becomes one U+FFFD, which is EF BF BD in UTF-8.
TEST(Utf8, Utf16BackToUtf8KeepsPairsAndReplacesLoneHalves) {
    const std::pair<std::u16string, std::string> cases[] = {
        {u"été œ", "été œ"},
        {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {u"a\xD800", "a\xEF\xBF\xBD"},
        {u"\xDC00z", "\xEF\xBF\xBDz"},
    };
    for (const auto& [utf16, utf8] : cases) EXPECT_EQ(Utf16ToUtf8(utf16), utf8);
    EXPECT_EQ(FindUnpairedSurrogate(u"ab\xD83D\xDE00"), std::nullopt);
    // The index counts UTF-16 units: a and b are 0 and 1, the pair 2 and 3, so the second DE00 is
    // at 4.
    EXPECT_EQ(FindUnpairedSurrogate(u"ab\xD83D\xDE00\xDE00"), 4u);
}

}  // namespace
}  // namespace quorp
