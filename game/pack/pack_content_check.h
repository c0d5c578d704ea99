#pragma once
// The content rules of a level pack that ships, checked by `quorp-pack check` and `quorp-pack build`
// on top of the full pack check (the game does not run these at start-up: they decode every picture):
// - no answer serves two levels anywhere in the pack, in any one language;
// - the first level of every mode has at least kFirstLevelMinLength characters in every language;
// - every level picture is square and big enough to show at the start zoom in its frame with at
//   most kMaxEnlargement enlargement;
// - the first view of every picture (its centre at the start zoom) is not one flat colour.
#include <filesystem>
#include <vector>

#include "game/pack/pack_problem.h"

namespace quorp {

inline constexpr int kFirstLevelMinLength = 5;
inline constexpr int kPictureFrameSide = 800;  // the puzzle screen's picture frame, in layout units
inline constexpr double kMaxEnlargement = 2.0;

// The smallest picture side shown at `zoom` in the frame with at most kMaxEnlargement.
int MinLevelPictureSide(float zoom);

// Every content problem of the pack (start zoom `zoom`, ZooMBase of the settings), in a stable
// order. Files or levels the start-up check refuses are left to it.
std::vector<PackProblem> CheckPackContent(const std::filesystem::path& pack, float zoom);

}  // namespace quorp
