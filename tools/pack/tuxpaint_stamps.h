#pragma once
// Tux Paint stamps (Debian's tuxpaint-stamps-default): a picture file with a .txt beside it whose
// first line is the English description ("A frog.") and whose "fr.utf8=..." lines translate it.
#include <filesystem>
#include <vector>

#include "core/result.h"
#include "tools/pack/picture_candidate.h"

namespace quorp {

// Every stamp under `stamps` with a picture, sorted by id, with its descriptions as answers where
// they clean to one word.
Result<std::vector<PictureCandidate>> ReadTuxPaintStamps(const std::filesystem::path& stamps);

}  // namespace quorp
