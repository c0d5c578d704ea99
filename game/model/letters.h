#pragma once
// The keyboard of a level: the answer's characters plus distinct filler letters, shuffled.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/model/special_characters.h"
#include "services/time_and_chance.h"

namespace quorp {

// Swaps every entry i (from the last down to 1) with one drawn from 0..i-1, so every entry leaves
// its place: the result is a single cycle.
template <class Sequence>
void CyclicShuffle(Sequence& entries, Random& random) {
    for (int i = static_cast<int>(entries.size()) - 1; i >= 1; --i) {
        const int j = random.Range(0, i);
        std::swap(entries[static_cast<std::size_t>(i)], entries[static_cast<std::size_t>(j)]);
    }
}

// The answer's characters (each one, repeats included) plus filler letters a..z that occur nowhere
// in the answer, up to Clavsize keys, shuffled. An answer of Clavsize characters or more gets all
// its characters and no filler.
std::u16string CreateClav(std::u16string_view ActualWord, int Clavsize, Random& random);

}  // namespace quorp
