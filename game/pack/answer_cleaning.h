#pragma once
// Turns the name of a picture ("Une grenouille.") into a level answer ("grenouille"), and tells
// whether a word can be an answer at all: 1 to 10 characters, each with a letter picture.
#include <string>
#include <string_view>

#include "core/result.h"

namespace quorp {

// The answer for a picture name in language Lang (UTF-8 in, UTF-8 out): lower case, punctuation
// dropped, one leading article of any of the six languages dropped ("the", "l'", "um"...). Fails
// when what is left is not one usable word, saying why.
Result<std::string> CleanAnswer(std::string_view name, int Lang);

// The text in lower case: A to Z, the Latin-1 capitals and Œ, the letters answers are spelt with.
std::u16string LowerCased(std::u16string_view text);

// Ok when the word fits the answer row and every character is drawable in Lang.
Status CheckAnswer(std::u16string_view answer, int Lang);

}  // namespace quorp
