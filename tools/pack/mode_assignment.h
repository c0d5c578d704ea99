#pragma once
// Shares the pictures out between the four modes: short words for easy, longer ones for medium
// and hard, a mix of every length for the special mode. No picture serves twice, and no mode has
// the same answer twice in any language.
#include <array>
#include <vector>

#include "content/pack_layout.h"
#include "tools/pack/picture_candidate.h"

namespace quorp {

// The levels of each mode in play order. The result depends only on the candidates, not on their
// order.
std::array<std::vector<PictureCandidate>, kModeCount> AssignModes(std::vector<PictureCandidate> candidates);

}  // namespace quorp
