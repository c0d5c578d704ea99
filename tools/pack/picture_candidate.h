#pragma once
// A freely licensed picture whose names give a usable answer in all six languages.
#include <array>
#include <filesystem>
#include <string>

#include "state/special_characters.h"

namespace quorp {

struct PictureCandidate {
    std::string id;              // stable and unique: "tuxpaint/animals/amphibians/frog", "fluent/gorilla"
    std::filesystem::path file;  // a PNG or an SVG
    std::array<std::string, kLanguageCount> answers;  // cleaned, by language index
    std::string credit;  // one line for CREDITS.txt: what the picture is, its source and licence
};

}  // namespace quorp
