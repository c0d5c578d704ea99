/*
 * These tests check whether a saved puzzle board can still produce its answer. Each case gives a
 * row, a keyboard, the slot-to-key links and an answer, and BoardCanSpell must accept or refuse
 * the combination. Letters may come from the keys, from placed letters whose linked key is empty,
 * or from hint slots.
 */
#include "game/model/saved_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorp {
namespace {

std::vector<int> Links(std::vector<int> first) {
    // The cases list only the links that matter; the rest become 99, an index past every
    // twelve-key keyboard here, so those slots are linked to no key.
    first.resize(10, 99);
    return first;
}

TEST(SavedBoard, CanSpellOnlyTheAnswerItWasLaidFor) {
    struct Case {
        const char* what;
        std::u16string row;
        std::u16string keys;
        std::vector<int> links;
        std::u16string answer;
        bool canSpell;
    };
    // In the third case, the misplaced t is linked to emptied key 1, so it counts as available
    // beside the two é keys.
    const std::vector<Case> cases = {
        {"an untouched board", u"___*******", u"tébxyzéqrkmw", Links({}), u"été", true},
        {"letters placed, linked to their emptied keys", u"ét_*******", u"_bxyz_éqrkmw", Links({0, 5}),
         u"été", true},
        {"a wrong letter placed still comes back", u"t__*******", u"é_xyzéqrkmwb", Links({1}), u"été", true},
        {"a hint's slot needs no key", u"$__*******", u"$tbxyzéqrkmw", Links({}), u"été", true},
        {"a row shorter than the answer", u"___*******", u"sommerabcdfg", Links({}), u"sommer", false},
        {"a row longer than the answer", u"______****", u"ététabcdfghi", Links({}), u"été", false},
        {"the keys lack a letter", u"______****", u"somerabcdfgh", Links({}), u"sommer", false},
        {"a plain e does not stand for é", u"___*******", u"etebxyzqrkmw", Links({}), u"été", false},
        {"a placed letter linked to no key", u"é__*******", u"tbxyzéqrkmwa", Links({99}), u"été", false},
        {"a placed letter linked to a key that is not empty", u"é__*******", u"tbxyzéqrkmwa", Links({1}),
         u"été", false},
        {"a keyboard of fresh markers", u"___*******", u"************", Links({}), u"été", false},
        {"an uppercase X needs its own key", u"_*********", u"xabcdefghijk", Links({}), u"X", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardCanSpell(c.row, c.keys, c.links, c.answer), c.canSpell) << c.what;
    }
}

}  // namespace
}  // namespace quorp
