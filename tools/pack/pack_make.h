#pragma once
// `quorp-pack make`: a playable pack from a folder of one's own photos and a word file (see
// photo_words.h), written whole or not at all.
#include <filesystem>
#include <iosfwd>

#include "core/result.h"

namespace quorp {

struct PackMakeOptions {
    std::filesystem::path pictures;  // the photos, which the word file names relative to it
    std::filesystem::path words;     // the word file
    std::filesystem::path out;       // must not exist yet, or be empty
    std::filesystem::path ui_texts;  // <code>.xml UI tables, one per language
    std::filesystem::path settings;  // the game's settings.xml, for the start zoom
};

// Makes the pack. Progress, warnings and every error go to `report`, each error and warning with
// its place in the word file; what a player will see of each mode goes to `summary`. Fails, having
// written nothing, when there was any error.
Status MakePack(const PackMakeOptions& options, std::ostream& summary, std::ostream& report);

}  // namespace quorp
