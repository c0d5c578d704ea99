#pragma once
// How hard a picture's word is to find and spell.
#include "tools/pack/picture_candidate.h"

namespace quorp {

// The median length in characters of the six answers (the mean of the middle two).
double MedianAnswerLength(const PictureCandidate& picture);

// Lower is easier: the median answer length plus a weight times how rare the English word is.
double DifficultyScore(const PictureCandidate& picture);

}  // namespace quorp
