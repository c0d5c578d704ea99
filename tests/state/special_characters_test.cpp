/*
 * Checks how a language number and a character become a picture key, which characters count as
 * special, and how text passes between UTF-8 and UTF-16. Language numbers run from 0 to 5 here; -1
 * and 6 stand for those outside.
 */
#include "game/model/special_characters.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

TEST(SpecialCharacters, PictureKeys) {
    // A key takes one of three forms: the character itself when it is not special, the language
    // code with a number, or the bare code.
    struct Case {
        int lang;
        char16_t c;
        const char* key;
    } cases[] = {
        {0, u'X', "fr0"},       {5, u'X', "pt0"},      {0, u'x', "x"},        {1, u'\u00e9', "en"},
        {0, u'5', "fr"},        {0, u'\u00e9', "fr7"}, {2, u'\u00df', "de1"}, {3, u'\u00f1', "es6"},
        {5, u'\u00f5', "pt10"}, {0, u'&', "fr15"},     {0, u'1', "fr18"},     {4, u'\u00e8', "it2"},
        {6, u'X', "en"},        {-1, u'a', "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureKey(c.lang, c.c), c.key) << c.lang << " " << int(c.c);
}

TEST(SpecialCharacters, LanguageCodes) {
    EXPECT_EQ(ReturnLangString(0), "fr");
    EXPECT_EQ(ReturnLangString(5), "pt");
    EXPECT_EQ(ReturnLangString(6), "en");
    EXPECT_EQ(ReturnLangString(-1), "en");
}

TEST(SpecialCharacters, SpecialSetHas33Characters) {
    int count = 0;
    // The counter is wider than char16_t, which would wrap before reaching 0x10000 and loop for
    // ever.
    for (char32_t c = 0; c < 0x10000; ++c) count += isSpeCar(static_cast<char16_t>(c)) ? 1 : 0;
    EXPECT_EQ(count, 33);
    EXPECT_TRUE(isSpeCar(u'X'));
    EXPECT_FALSE(isSpeCar(u'x'));
    EXPECT_FALSE(returngoodChar(7, u'X').has_value());
}

TEST(SpecialCharacters, Utf8RoundTrip) {
    const std::u16string text = u"\u00e9t\u00e9 \u0153 \u00df \u00f1 \u00e3 \U0001F600";
    EXPECT_EQ(ToUtf16(ToUtf8(text)), text);
    EXPECT_EQ(ToUtf16("\xff"), u"\uFFFD");
    EXPECT_EQ(ToUtf16("\xc3"), u"\uFFFD");  // cut short
}

}  // namespace
}  // namespace quorp
