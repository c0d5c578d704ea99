#pragma once
// The check of a level pack, run by `quorp-pack check` and by the game at start-up (a pack with
// problems is refused with the list): a well-formed manifest; in every language's table every UI
// key and the answer of every level, 1 to 10 characters all drawable in that language; every
// level picture present with a sound JPEG header, and for `quorp-pack check` decodable whole.
#include <filesystem>
#include <vector>

#include "game/pack/pack_problem.h"

namespace quorp {

// How far the level pictures are checked. Decoding every picture of a pack takes seconds, too long
// for every start, so the game reads only the first bytes of each, up to its frame header (the
// size), and a level whose picture then fails to decode (a JPEG of too many scans among them)
// shows the no-picture card, as for a missing one.
enum class PictureCheck { Header, Decode };

// Every problem of the pack, in a stable order; empty when the pack is sound.
std::vector<PackProblem> CheckPack(const std::filesystem::path& pack, PictureCheck pictures);

}  // namespace quorp
