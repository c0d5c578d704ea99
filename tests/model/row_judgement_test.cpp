// What a full answer row means: right, nearly right with its count of good letters, or wrong.
#include "game/model/row_judgement.h"

#include <gtest/gtest.h>

#include <iterator>

namespace quorp {
namespace {

TEST(RowJudgement, AGivenLetterCountsAsGoodAndOnlyTheAnswersSlotsAreJudged) {
    struct Case {
        std::u16string_view row;
        std::u16string_view word;
        int good;
        bool full;
        bool right;
    };
    const Case cases[] = {
        {u"cat*******", u"cat", 3, true, true},
        {u"$at*******", u"cat", 3, true, true},  // a given letter
        {u"$$$*******", u"cat", 3, true, true},
        {u"cta*******", u"cat", 1, true, false},
        {u"ca_*******", u"cat", 2, false, false},       // not full: never judged right
        {u"cate******", u"cat", 3, true, true},         // a slot past the answer is not judged
        {u"cafe\u0301", u"caf\u00e9", 3, true, false},  // e and é are different letters
        {u"pizza*****", u"pizza", 5, true, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const int length = static_cast<int>(c.word.size());
        EXPECT_EQ(GoodLetterCount(c.row, c.word, length), c.good) << "case " << i;
        EXPECT_EQ(AnswerRowIsFull(c.row, length), c.full) << "case " << i;
        EXPECT_EQ(AnswerRowIsRight(c.row, c.word, length), c.right) << "case " << i;
    }
}

TEST(RowJudgement, GoodLettersAreToldFromAThresholdByAnswerLength) {
    struct Case {
        int length;
        int worthTellingFrom;  // 0: never
    };
    // Short words never; then more than 1 of 3 or 4, more than 2 of 5, more than 3 of 6 to 8,
    // more than 4 of 9 or 10.
    const Case cases[] = {{1, 0}, {2, 0}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {7, 4}, {8, 4}, {9, 5}, {10, 5}};
    for (const Case& c : cases) {
        for (int good = 0; good <= c.length; ++good) {
            const bool told = c.worthTellingFrom != 0 && good >= c.worthTellingFrom;
            EXPECT_EQ(GoodLettersWorthTelling(c.length, good), told) << good << " of " << c.length;
        }
    }
}

}  // namespace
}  // namespace quorp
