#pragma once
// The price of a hint: a letter and a zoom-out cost the same in a mode, paid in stars unless a
// video or the tutorial gives them.
#include "game/model/rules.h"

namespace quorp {

// What a letter or a zoom-out costs in `mode` (0..3).
int PriceOfHint(const Rules& rules, int mode);

// Whether `stars` pay for a hint of `price`: the menu sells none on credit.
bool StarsPayFor(int stars, int price);

// The stars left once a hint of `mode` is paid (never below 0).
int StarsAfterHint(const Rules& rules, int mode, int stars);

}  // namespace quorp
