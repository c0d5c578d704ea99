// What the letter hint fills: the leftmost empty slot, from a key holding its letter, else from a
// slot where that letter stands wrong.
#include "game/model/letter_hint.h"

#include <gtest/gtest.h>

#include <iterator>

#include "game/save/data_game.h"

namespace quorp {
namespace {

constexpr int kNone = DataGame::kNoLink;

TEST(LetterHint, FillsTheFirstEmptySlotFromAKeyElseFromAMisplacedLetter) {
    struct Case {
        std::u16string_view word;
        std::u16string_view row;
        std::u16string_view keys;
        int slot;
        int key;
        int misplaced;
    };
    constexpr std::u16string_view kOtherKeys = u"xyzqwrkmnvbu";
    const Case cases[] = {
        // A fresh row: slot 0, from the first key with a c.
        {u"cat", u"___*******", u"xcyczatbdefg", 0, 1, kNone},
        // Given letters and typed ones are passed over.
        {u"cat", u"$x_*******", u"yzatbdefghij", 2, 3, kNone},
        // No key holds the c any more: a c typed where the word has another letter moves, the
        // last such slot.
        {u"cat", u"_c_*******", kOtherKeys, 0, kNone, 1},
        {u"cat", u"_cc*******", kOtherKeys, 0, kNone, 2},
        // A t standing right is not taken.
        {u"tot", u"_ot*******", kOtherKeys, 0, kNone, kNone},
        {u"tot", u"_tt*******", kOtherKeys, 0, kNone, 1},
        // A full row has no slot to fill.
        {u"cat", u"cta*******", u"xyzabcdefghi", kNone, kNone, kNone},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const int length = static_cast<int>(c.word.size());
        const int slot = FirstEmptySlot(c.row, length);
        EXPECT_EQ(slot, c.slot) << "case " << i;
        EXPECT_EQ(KeyGivingSlotLetter(c.keys, c.word, slot, length), c.key) << "case " << i;
        EXPECT_EQ(SlotHoldingItMisplaced(c.row, c.word, slot, length), c.misplaced) << "case " << i;
    }
}

}  // namespace
}  // namespace quorp
