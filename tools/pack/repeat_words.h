#pragma once
// No word twice in the whole game: of pictures that share an answer in any one language, only the
// preferred one ships (a Fluent emoji over a Tux Paint stamp, then the one the word table lists
// first).
#include <ostream>
#include <vector>

#include "tools/pack/picture_candidate.h"

namespace quorp {

// Leaves out every picture that repeats a word of a preferred one, printing each drop once with
// both ids and the word; returns how many were left out. `pictures` is in word-table order.
int DropRepeatedWords(std::vector<PictureCandidate>& pictures, std::ostream& report);

}  // namespace quorp
