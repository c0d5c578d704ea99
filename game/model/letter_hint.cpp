/*
 * Searches the answer row and the keys for the letter hint; at() throws if length runs past the
 * row or word.
 */
#include "game/model/letter_hint.h"

#include <cstddef>

#include "game/save/data_game.h"

namespace quorp {

int FirstEmptySlot(std::u16string_view row, int length) {
    for (int i = 0; i < length; ++i) {
        if (row.at(static_cast<std::size_t>(i)) == u'_') return i;
    }
    return DataGame::kNoLink;
}

int KeyGivingSlotLetter(std::u16string_view keys, std::u16string_view word, int slot, int length) {
    if (slot < 0 || slot >= length) return DataGame::kNoLink;
    const char16_t needed = word.at(static_cast<std::size_t>(slot));
    const std::size_t key = keys.find(needed);
    return key == std::u16string_view::npos ? DataGame::kNoLink : static_cast<int>(key);
}

// With word "PAPA", row "AP_A" and slot 0, the needed P stands at slot 1, where the word has A, so
// 1 is returned. A P already in its right place is passed over, so the hint doesn't undo it.
int SlotHoldingItMisplaced(std::u16string_view row, std::u16string_view word, int slot, int length) {
    if (slot < 0 || slot >= length) return DataGame::kNoLink;
    const char16_t needed = word.at(static_cast<std::size_t>(slot));
    int found = DataGame::kNoLink;
    for (int i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (row.at(at) == needed && needed != word.at(at)) found = i;
    }
    return found;
}

}  // namespace quorp
