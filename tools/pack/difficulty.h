#pragma once
// How hard a picture's word is to find and spell.
#include <vector>

#include "tools/pack/picture_candidate.h"

namespace quorp {

// The median length in characters of the six answers (the mean of the middle two).
double MedianAnswerLength(const PictureCandidate& picture);

// Lower is easier: the median answer length, plus a weight times how rare the English word is,
// plus a weight times how plain the first view is.
double DifficultyScore(const PictureCandidate& picture);

// The median DifficultyScore of a mode's first ten levels (of all of them when fewer): how hard the
// mode feels to a player who opens it.
double FirstLevelsDifficulty(const std::vector<PictureCandidate>& levels);

}  // namespace quorp
