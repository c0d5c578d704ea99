/*
 * Checks that AddStars keeps its result between 0 and DataGame::kMaxCount.
 */
#include "game/model/star_count.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/save/data_game.h"

namespace quorp {
namespace {

TEST(StarCount, ChangesStayWithinNothingAndTheMostASaveHolds) {
    struct Case {
        int stars;
        int change;
        int after;
    };
    constexpr int most = DataGame::kMaxCount;
    // 43 - 44 would be -1 and stops at 0. The INT_MAX and INT_MIN rows add up beyond int, so a
    // plain int sum would overflow before any clamping.
    const Case cases[] = {
        {120, 5, 125},         {44, -44, 0}, {43, -44, 0},         {most - 2, 5, most},
        {most, 150, most},     {0, -1, 0},   {most, -1, most - 1}, {INT_MAX, INT_MAX, most},
        {INT_MIN, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddStars(c.stars, c.change), c.after) << c.stars << " + " << c.change;
    }
}

}  // namespace
}  // namespace quorp
