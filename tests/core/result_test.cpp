/*
 * Checks that QUORP_TRY leaves the calling function with the error on failure and otherwise lets
 * it go on with the value.
 */
#include "core/result.h"

#include <gtest/gtest.h>

#include <map>

namespace quorp {
namespace {

Result<int> Parsed(bool ok) {
    if (!ok) return Fail("not a number");
    return 20;
}

// Each step runs only when the one before it gave a value.
Result<int> Doubled(bool ok, int& steps) {
    QUORP_TRY(first, Parsed(ok));
    ++steps;
    // The commas inside the map types also split the macro's arguments, so this line needs
    // QUORP_TRY to take more than two.
    QUORP_TRY(pair, Result<std::map<int, int>>(std::map<int, int>{{1, *first * 2}}));
    ++steps;
    return pair->at(1);
}

TEST(Result, TryPassesTheErrorUpAndTheValueOn) {
    int steps = 0;
    const Result<int> doubled = Doubled(true, steps);
    ASSERT_TRUE(doubled);
    EXPECT_EQ(*doubled, 40);
    EXPECT_EQ(steps, 2);

    steps = 0;
    const Result<int> failed = Doubled(false, steps);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "not a number");
    EXPECT_EQ(steps, 0);
}

}  // namespace
}  // namespace quorp
