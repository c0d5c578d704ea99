/*
 * Tallies letters: those on the keys and in filled slots are added, the answer's are taken off,
 * and a count below zero at the end means a letter the board lacks.
 */
#include "game/model/saved_board.h"

#include <map>

namespace quorp {

namespace {
bool IsMarker(char16_t c) {
    return c == u'_' || c == u'$' || c == u'*';
}
}  // namespace

bool BoardCanSpell(const std::u16string& row, const std::u16string& keys, const std::vector<int>& links,
                   const std::u16string& answer) {
    if (answer.size() > row.size() || links.size() < answer.size()) return false;
    std::map<char16_t, int> spare;  // letters on hand, less those the answer takes
    for (char16_t key : keys) {
        if (!IsMarker(key)) ++spare[key];
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char16_t slot = row[i];
        if (i >= answer.size()) {
            if (slot != u'*') return false;
            continue;
        }
        if (slot == u'*') return false;
        if (slot == u'$') continue;
        if (slot != u'_') {
            const int key = links[i];
            // The range test must come first, as the link comes from the saved board and indexes
            // `keys`.
            if (key < 0 || static_cast<std::size_t>(key) >= keys.size() ||
                keys[static_cast<std::size_t>(key)] != u'_')
                return false;
            // A placed letter counts as on hand, right or wrong: in row "b_" for "ab", this b
            // covers the answer's second slot.
            ++spare[slot];
        }
        --spare[answer[i]];
    }
    for (const auto& [letter, count] : spare) {
        if (count < 0) return false;
    }
    return true;
}

}  // namespace quorp
