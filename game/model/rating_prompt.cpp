#include "game/model/rating_prompt.h"

#include <algorithm>

namespace quorp {

namespace {
// Up to this many stars the offer shows even on the first levels of a mode.
constexpr int kFewStars = 43;
// From more than this many solved levels of the mode on, the offer shows whatever the stars.
constexpr int kOfferAfterLevels = 3;
}  // namespace

bool RatingDialogDue(const Rules& rules, bool rated, int solved) {
    return !rated &&
           std::find(rules.Launchrate.begin(), rules.Launchrate.end(), solved) != rules.Launchrate.end();
}

bool RatingBonusOffered(bool rated, int solved, int stars) {
    return !rated && (solved > kOfferAfterLevels || stars <= kFewStars);
}

}  // namespace quorp
