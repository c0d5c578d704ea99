#pragma once
// The content rules of a level pack that ships, checked by `quorp-pack check` and `quorp-pack build`
// on top of the full pack check (the game does not run these at start-up: they decode every picture):
// - no answer serves two levels anywhere in the pack, in any one language;
// - the first level of every mode has at least kFirstLevelMinLength characters in every language;
// - every level picture is square and big enough to show at the start zoom in its frame with at
//   most kMaxEnlargement enlargement;
// - at most kMaxUnfairFirstViews of the levels open on a first view (the picture's centre at the
//   start zoom) that is one colour over kMaxFirstViewShare: a rare plain view is a puzzle a hint
//   solves, many are a pack that guesses.
#include <filesystem>
#include <string>
#include <vector>

#include "game/pack/pack_problem.h"

namespace quorp {

inline constexpr int kFirstLevelMinLength = 5;
inline constexpr int kPictureFrameSide = 800;  // the puzzle screen's picture frame, in layout units
inline constexpr double kMaxEnlargement = 2.0;

// The smallest picture side shown at `zoom` in the frame with at most kMaxEnlargement.
int MinLevelPictureSide(float zoom);

inline constexpr double kMaxUnfairFirstViews = 0.01;

// How many of the pack's levels (those whose picture decodes) open on a first view that is not fair.
struct FirstViewTally {
    int unfair = 0;
    int levels = 0;
};

struct ContentCheck {
    std::vector<PackProblem> problems;
    FirstViewTally first_views;
};

// Every content problem of the pack (start zoom `zoom`, ZooMBase of the settings), in a stable
// order, and the tally of its first views. Files or levels the start-up check refuses are left to
// it. The levels with an unfair first view are problems only when they are more than
// kMaxUnfairFirstViews of the pack.
ContentCheck CheckPackContent(const std::filesystem::path& pack, float zoom);

// "first view: 3 of 465 levels show one colour over 85% (at most 1% may)"
std::string FirstViewLine(const FirstViewTally& tally);

}  // namespace quorp
