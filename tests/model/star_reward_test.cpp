// The stars a solved level pays, by mode and by the count of solved levels of that mode.
#include "game/model/star_reward.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

TEST(LevelReward, FollowsTheBandsOfEachMode) {
    struct Case {
        int mode;
        int solved;
        int stars;
    };
    // Easy pays 5 below 11, then by bands up to 10 and down to 3 from 400; medium and hard have
    // no bands and pay their last reward; the special mode's 15..19 fall between its first two
    // bands and pay 5.
    const Case cases[] = {
        {0, 1, 5},   {0, 10, 5},  {0, 11, 7},  {0, 49, 7},  {0, 50, 9},  {0, 100, 10}, {0, 149, 10},
        {0, 150, 9}, {0, 399, 4}, {0, 400, 3}, {0, 999, 3}, {1, 0, 2},   {1, 1, 2},    {1, 250, 2},
        {2, 1, 1},   {2, 999, 1}, {3, 1, 3},   {3, 14, 3},  {3, 15, 5},  {3, 19, 5},   {3, 20, 5},
        {3, 49, 5},  {3, 50, 7},  {3, 120, 7}, {3, 174, 4}, {3, 175, 3},
    };
    const Rules rules;
    for (const Case& c : cases) {
        EXPECT_EQ(LevelReward(rules, c.mode, c.solved), c.stars)
            << "mode " << c.mode << ", " << c.solved << " solved";
    }
}

TEST(LevelReward, ReadsTheBandsOfTheRulesItIsGiven) {
    Rules rules;
    rules.BonusScale[1] = {2, 2, 4, 6, 8, 10, 12, 14, 16, 18};
    rules.BonusUp[1] = {1, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    EXPECT_EQ(LevelReward(rules, 1, 1), 1);
    EXPECT_EQ(LevelReward(rules, 1, 3), 20);
    EXPECT_EQ(LevelReward(rules, 1, 17), 90);
    EXPECT_EQ(LevelReward(rules, 1, 18), 100);
}

}  // namespace
}  // namespace quorp
