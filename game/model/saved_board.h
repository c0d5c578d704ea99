#pragma once
// Whether a mode's saved board still belongs to the answer of its level. A board saved in one
// language and resumed in another (or under a pack whose answer changed) may have a row of another
// length or a keyboard without the letters the answer needs; no hint can bring a letter that is on
// no key and in no slot, so such a board could never be solved.
#include <string>
#include <vector>

namespace quorp {

// True when the row has exactly the answer's slots (the others "*"), each player's letter links
// to the emptied key it came from, and the letters on keys and in slots hold every character the
// answer still needs (exact characters: an "e" does not stand for an "é"). A hint's "$" slot needs
// nothing more.
bool BoardCanSpell(const std::u16string& row, const std::u16string& keys, const std::vector<int>& links,
                   const std::u16string& answer);

}  // namespace quorp
