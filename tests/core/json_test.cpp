/*
 * Checks the text JsonText writes, for numbers passed through SixDecimals and for an object with
 * awkward strings.
 */
#include "core/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorp {
namespace {

TEST(Json, SixDecimalsKeepFloatNoiseOut) {
    // Rounding decides the small values: 0.0000004 falls to 0.0, 0.0000006 rises to 1e-06. Whole
    // numbers keep their ".0".
    const std::pair<double, std::string> cases[] = {
        {16.0 / 60, "0.266667"},
        {1.1f, "1.1"},  // 1.10000002384185791015625 as a double
        {2.5, "2.5"},
        {-1, "-1.0"},
        {0.0000004, "0.0"},
        {0.0000006, "1e-06"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(JsonText(SixDecimals(value)), text) << value;
}

TEST(Json, TextKeepsTheOrderOfMembersAndReplacesWhatIsNotUtf8) {
    const Json value = {{"zebra", 1}, {"apple", {true, nullptr}}, {"text", "a\"\\\n\x01"}, {"bad", "a\xff"}};
    // The replacement bytes stand in an ordinary literal because a raw one would keep the \x
    // escapes as text.
    EXPECT_EQ(JsonText(value), R"({"zebra":1,"apple":[true,null],"text":"a\"\\\n\u0001","bad":"a)"
                               "\xEF\xBF\xBD"
                               R"("})");
}

}  // namespace
}  // namespace quorp
