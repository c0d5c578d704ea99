/*
 * Builds a level's keys; a 5-letter answer with Clavsize 12 gets 7 fillers.
 */
#include "game/model/letters.h"

namespace quorp {

std::u16string CreateClav(std::u16string_view ActualWord, int Clavsize, Random& random) {
    std::u16string fillers(kFillerAlphabet);
    CyclicShuffle(fillers, random);

    std::u16string keys(ActualWord);
    for (char16_t letter : fillers) {
        if (static_cast<int>(keys.size()) >= Clavsize) break;
        if (ActualWord.find(letter) == std::u16string_view::npos) keys += letter;
    }
    // Until this shuffle the answer stands in order at the front.
    CyclicShuffle(keys, random);
    return keys;
}

}  // namespace quorp
