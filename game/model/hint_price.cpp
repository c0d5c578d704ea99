/*
 * Prices hints from the rules' BonusDown table; at() throws std::out_of_range for a mode outside
 * it instead of reading past the end.
 */
#include "game/model/hint_price.h"

#include <cstddef>

#include "game/model/star_count.h"

namespace quorp {

int PriceOfHint(const Rules& rules, int mode) {
    return rules.BonusDown.at(static_cast<std::size_t>(mode));
}

bool StarsPayFor(int stars, int price) {
    return stars >= price;
}

int StarsAfterHint(const Rules& rules, int mode, int stars) {
    return AddStars(stars, -PriceOfHint(rules, mode));
}

}  // namespace quorp
