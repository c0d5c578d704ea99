#pragma once
// The check of a level pack, run by `quorp-pack check` and by the game at start-up (a pack with
// problems is refused with the list): a well-formed manifest; in every language's table every UI
// key and the answer of every level, 1 to 10 characters all drawable in that language; every
// level picture present and decodable as JPEG.
#include <filesystem>
#include <vector>

#include "content/pack_problem.h"

namespace quorp {

// Every problem of the pack, in a stable order; empty when the pack is sound.
std::vector<PackProblem> CheckPack(const std::filesystem::path& pack);

}  // namespace quorp
