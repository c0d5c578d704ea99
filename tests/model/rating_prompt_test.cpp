// When the game asks for a rating: the dialog at the milestones of solved levels, the bonus offer
// on the next-level panel; neither once rated.
#include "game/model/rating_prompt.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

TEST(RatingPrompt, TheDialogOpensAtEachMilestoneUntilRated) {
    const Rules rules;
    for (int solved = 0; solved <= 500; ++solved) {
        const bool milestone = solved == 30 || solved == 55 || solved == 105 || solved == 150 ||
                               solved == 200 || solved == 255 || solved == 300 || solved == 350 ||
                               solved == 400 || solved == 455;
        EXPECT_EQ(RatingDialogDue(rules, false, solved), milestone) << solved;
        EXPECT_FALSE(RatingDialogDue(rules, true, solved)) << solved;
    }
}

TEST(RatingPrompt, TheBonusIsOfferedAfterThreeLevelsOrToAPlayerShortOfStars) {
    struct Case {
        bool rated;
        int solved;
        int stars;
        bool offered;
    };
    const Case cases[] = {
        {false, 1, 105, false}, {false, 3, 200, false}, {false, 4, 200, true}, {false, 1, 43, true},
        {false, 1, 44, false},  {false, 0, 0, true},    {true, 4, 200, false}, {true, 1, 10, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RatingBonusOffered(c.rated, c.solved, c.stars), c.offered)
            << (c.rated ? "rated, " : "") << c.solved << " solved, " << c.stars << " stars";
    }
}

}  // namespace
}  // namespace quorp
