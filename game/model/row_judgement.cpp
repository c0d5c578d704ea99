#include "game/model/row_judgement.h"

#include <cstddef>

namespace quorp {

namespace {
bool SlotIsGood(std::u16string_view row, std::u16string_view word, std::size_t slot) {
    return row.at(slot) == word.at(slot) || row.at(slot) == u'$';
}
}  // namespace

bool AnswerRowIsFull(std::u16string_view row, int length) {
    for (int i = 0; i < length; ++i) {
        if (row.at(static_cast<std::size_t>(i)) == u'_') return false;
    }
    return true;
}

int GoodLetterCount(std::u16string_view row, std::u16string_view word, int length) {
    int good = 0;
    for (int i = 0; i < length; ++i) {
        if (SlotIsGood(row, word, static_cast<std::size_t>(i))) ++good;
    }
    return good;
}

bool AnswerRowIsRight(std::u16string_view row, std::u16string_view word, int length) {
    return GoodLetterCount(row, word, length) == length;
}

bool GoodLettersWorthTelling(int length, int goodLetters) {
    // Good slots needed, by answer length, before the row counts as nearly there. 8 letters need
    // more than 3 like 6 and 7: half the row right is worth telling.
    if (length <= 2) return false;
    int moreThan = 4;
    if (length <= 4) {
        moreThan = 1;
    } else if (length == 5) {
        moreThan = 2;
    } else if (length <= 8) {
        moreThan = 3;
    }
    return goodLetters > moreThan;
}

}  // namespace quorp
