#pragma once
// A freely licensed picture that may become a level: where it comes from, and once the word table
// has reviewed it, its six answers.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/model/special_characters.h"

namespace quorp {

struct PictureCandidate {
    std::string id;              // stable and unique: "tuxpaint/animals/amphibians/frog", "fluent/gorilla"
    std::filesystem::path file;  // a PNG or an SVG
    // By language index: the word table's answers once reviewed; before that the automatic names
    // where they clean to one usable word, empty where they do not.
    std::array<std::string, kLanguageCount> answers;
    std::string group;            // series tag from the word table ("digit"), or empty
    std::string credit;           // one line for CREDITS.txt: what the picture is, its source and licence
    std::int64_t frequency = 0;   // how often the English answer is spoken (SUBTLEX count), 0 if never
    double first_view_share = 0;  // of its level picture's first view, taken by one colour (0 to 1)
};

// Fluent emoji are the game's main picture style; the others (Tux Paint stamps) a second one.
inline bool IsFluent(const PictureCandidate& candidate) {
    return candidate.id.starts_with("fluent/");
}

}  // namespace quorp
