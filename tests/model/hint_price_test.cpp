// What a hint costs, whether the stars pay for it and what they come to once it is paid.
#include "game/model/hint_price.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

TEST(HintPrice, EachModeHasItsPriceAndTheStarsNeverGoBelowZero) {
    struct Case {
        int mode;
        int stars;
        int price;
        bool paysFor;
        int after;
    };
    const Case cases[] = {
        {0, 105, 44, true, 61}, {1, 48, 48, true, 0},     {2, 49, 50, false, 0},
        {3, 43, 44, false, 0},  {3, 1000, 44, true, 956}, {0, 0, 44, false, 0},
    };
    const Rules rules;
    for (const Case& c : cases) {
        EXPECT_EQ(PriceOfHint(rules, c.mode), c.price) << "mode " << c.mode;
        EXPECT_EQ(StarsPayFor(c.stars, c.price), c.paysFor) << c.stars << " stars, mode " << c.mode;
        EXPECT_EQ(StarsAfterHint(rules, c.mode, c.stars), c.after) << c.stars << " stars, mode " << c.mode;
    }
}

}  // namespace
}  // namespace quorp
