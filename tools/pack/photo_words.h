#pragma once
// The word file of `quorp-pack make`: one photo a row, UTF-8, tab-separated,
//   file  mode  fr  en  de  es  it  pt  [focus-x  focus-y]
// with blank lines and lines starting with # skipped. The mode is easy, medium, hard or spe; the
// focus is where the square is cut around, as fractions of the upright photo's width and height.
// An empty answer is the French one; answers are made lower case.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/special_characters.h"
#include "tools/pack/photo_crop.h"

namespace quorp {

struct PhotoRow {
    std::string file;  // as the row gives it, relative to the pictures folder
    int mode = 0;
    std::array<std::string, kLanguageCount> answers;  // by language index, as the game will read them
    PhotoFocus focus;                                 // the middle when the row gives none
    std::string place;                                // "words.tsv:4"
    std::vector<std::string> errors;                  // what is wrong with it: "words.tsv:4: what"
};

struct PhotoWords {
    std::vector<PhotoRow> rows;       // every row, in file order; one of the wrong columns holds no file
    std::vector<std::string> errors;  // the faults of no one row: "words.tsv: no row for mode spe: ..."
};

// `file_name` names the file in places and messages, as the person gave it.
PhotoWords ReadPhotoWords(std::string_view text, const std::string& file_name);

}  // namespace quorp
