#pragma once
// The start-up check of the letter pictures, kept cheap: every picture the puzzle screen can ask
// for is a plain file under <assets>/streamingAssetsPath/Letters (.png, else .jpg, the order the
// game looks them up in) whose PNG or JPEG header claims a size within the picture limits. Only
// the first bytes of each, up to its header, are read.
#include <filesystem>
#include <vector>

#include "game/pack/pack_problem.h"

namespace quorp {

// Every problem, files named relative to `assets`; empty when all letter pictures are usable.
std::vector<PackProblem> CheckLetterPictures(const std::filesystem::path& assets);

}  // namespace quorp
