#pragma once
// When the game asks for a rating: the dialog opens by itself at fixed counts of solved levels of
// the mode, and the next-level panel offers bonus stars for one; neither once the game is rated.
#include "game/model/rules.h"

namespace quorp {

// Whether the rating dialog opens on leaving a level with `solved` levels of the mode solved.
bool RatingDialogDue(const Rules& rules, bool rated, int solved);

// Whether the next-level panel offers the rating bonus: after the first levels of the mode, or
// earlier to a player short of stars.
bool RatingBonusOffered(bool rated, int solved, int stars);

}  // namespace quorp
