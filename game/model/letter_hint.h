#pragma once
// What the letter hint fills: the leftmost empty slot, with the word's letter there taken from a
// key that still holds it, or, when no key does, from a slot where that letter stands wrong.
// Rows and keys are UTF-16 code units, as in Game; "no slot" and "no key" are DataGame::kNoLink.
#include <string_view>

namespace quorp {

// The first of the first `length` slots that is empty ("_"), or kNoLink when the row is full.
int FirstEmptySlot(std::u16string_view row, int length);

// The first key holding the letter `word` has at `slot`, or kNoLink (also for a slot outside the
// first `length`).
int KeyGivingSlotLetter(std::u16string_view keys, std::u16string_view word, int slot, int length);

// The last of the first `length` slots holding the letter `word` has at `slot` where the word has
// another one, or kNoLink.
int SlotHoldingItMisplaced(std::u16string_view row, std::u16string_view word, int slot, int length);

}  // namespace quorp
