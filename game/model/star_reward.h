#pragma once
// The stars a solved level pays: a mode's reward bands by its count of solved levels.
#include "game/model/rules.h"

namespace quorp {

// The reward for `solved` levels of `mode` (0..3, the level just solved counted) under the mode's
// band limits (BonusScale) and rewards (BonusUp). The first band holds the counts below limits[0],
// band k (1..8) the counts from limits[k] up to limits[k + 1], the last one limits[9] and above; a
// count that falls between the first band and the second pays 5.
int LevelReward(const Rules& rules, int mode, int solved);

}  // namespace quorp
