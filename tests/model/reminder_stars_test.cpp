// The stars a reminder notification gives when it opens the app.
#include "game/model/reminder_stars.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

TEST(ReminderStars, EachReminderHasItsGiftAndAnyOtherIdTheLast) {
    struct Case {
        int id;
        int gift;
        int stars;
    };
    const Case cases[] = {{0, 0, 5}, {1, 1, 20}, {2, 2, 25}, {3, 3, 0},
                          {5, 5, 0}, {6, 6, 0},  {-1, 6, 0}, {42, 6, 0}};
    Rules rules;
    for (const Case& c : cases) {
        EXPECT_EQ(ReminderGiftOf(c.id), c.gift) << c.id;
        EXPECT_EQ(ReminderGiftStars(rules, ReminderGiftOf(c.id)), c.stars) << c.id;
    }
    // The last entry pays whatever the table holds there.
    rules.StarReminder[6] = 9;
    EXPECT_EQ(ReminderGiftStars(rules, ReminderGiftOf(42)), 9);
}

}  // namespace
}  // namespace quorp
