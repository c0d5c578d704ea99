// Desktop typing: which key a typed letter goes to.
#include "game/model/typed_letters.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

TEST(TypedLetters, ExactLettersFirstThenTheSameLetterWithAnAccent) {
    struct Case {
        std::u16string_view keys;
        char32_t typed;
        std::optional<int> key;
    };
    const Case cases[] = {
        {u"abce\u00e9", U'e', 3},           // the plain e before the é
        {u"ab\u00e9e", U'\u00e9', 2},       // an é typed as such
        {u"ab\u00e8", U'e', 2},             // e to è
        {u"ab\u00ea\u00eb", U'e', 2},       // e to ê
        {u"x\u00e7", U'c', 1},              // c to ç
        {u"x\u00f1", U'n', 1},              // n to ñ
        {u"x\u00df", U's', 1},              // s to ß
        {u"x\u00e0\u00fc\u00f4", U'u', 2},  // u to ü
        {u"x\u0153", U'o', 1},              // o to œ
        {u"aX", U'x', 1},                   // the uppercase X tile
        {u"ab", U'B', 1},                   // Shift held
        {u"_$*\u00e9e", U'e', 4},           // emptied and used-up keys hold nothing
        {u"_\u00e9", U'\u00e8', std::nullopt},
        {u"\u00e9", U'a', std::nullopt},
        {u"ab", U'1', std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyForTypedLetter(c.keys, c.typed), c.key) << static_cast<std::uint32_t>(c.typed);
    }
}

TEST(TypedLetters, BackspaceTakesTheLastPlayersLetter) {
    EXPECT_EQ(LastFilledSlot(u"ab_c$*****", 5), 3);
    EXPECT_EQ(LastFilledSlot(u"$$__******", 4), std::nullopt);
    EXPECT_EQ(LastFilledSlot(u"abcdefghij", 3), 2);
}

}  // namespace
}  // namespace quorp
