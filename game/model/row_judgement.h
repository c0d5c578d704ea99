#pragma once
// What a full answer row means: right when every slot holds the word's letter or a given one
// ("$"); otherwise nearly right when enough of them do, which the game tells with the count of
// good letters, or wrong, which shakes the row. Rows are UTF-16 code units, as in Game.
#include <string_view>

namespace quorp {

// Whether the first `length` slots of `row` hold no empty slot ("_").
bool AnswerRowIsFull(std::u16string_view row, int length);

// The first `length` slots of `row` that hold the letter of `word` there, or a given letter.
int GoodLetterCount(std::u16string_view row, std::u16string_view word, int length);

// Whether every one of the first `length` slots is good.
bool AnswerRowIsRight(std::u16string_view row, std::u16string_view word, int length);

// Whether `goodLetters` of a `length`-letter answer are worth telling rather than shaking the row.
bool GoodLettersWorthTelling(int length, int goodLetters);

}  // namespace quorp
