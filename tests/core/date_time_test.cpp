/*
 * Checks DateTime in three ways: calendar fields to ticks and back, the 64-bit raw form and its
 * reading, and a system clock moment turned into local wall time. Most expected values are written
 * out as numbers, so an error shared by a conversion and its inverse still shows. The last test
 * changes TZ for the whole process and restores it before checking.
 */
#include "core/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace quorp {
namespace {

TEST(DateTime, ConvertsCivilTimesToDotNetTicks) {
    struct Case {
        CivilTime civil;
        std::int64_t ticks;
    };
    // Ticks as .NET's new DateTime(y, m, d, h, min, s).Ticks gives them.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0}, 621'355'968'000'000'000},
        {{2000, 2, 29, 12, 30, 15}, 630'874'242'150'000'000},
        {{9999, 12, 31, 23, 59, 59}, DateTime::kMaxTicks - 9'999'999},
        {{2024, 2, 29, 0, 0, 0}, 638'447'616'000'000'000},
        {{2100, 3, 1, 0, 0, 0}, 662'431'392'000'000'000},
    };
    for (const Case& test : cases) {
        auto date = DateTime::FromCivil(test.civil, DateTimeKind::Local);
        ASSERT_TRUE(date);
        // The kind is Local, yet the ticks expected are those of the fields as written: no time
        // zone offset enters.
        EXPECT_EQ(date->ticks, test.ticks) << test.civil.year;
        const CivilTime back = date->ToCivil();
        EXPECT_EQ(std::tie(back.year, back.month, back.day, back.hour, back.minute, back.second),
                  std::tie(test.civil.year, test.civil.month, test.civil.day, test.civil.hour,
                           test.civil.minute, test.civil.second));
    }
    // 1900 is no leap year; 257 would pass as 1 if it reached the calendar's own month and day.
    for (CivilTime bad :
         {CivilTime{0, 1, 1}, CivilTime{10000, 1, 1}, CivilTime{2023, 2, 29}, CivilTime{1900, 2, 29},
          CivilTime{2024, 4, 31}, CivilTime{2024, 13, 1}, CivilTime{2024, 257, 1}, CivilTime{2024, 1, 257},
          CivilTime{2024, 1, 1, 24}, CivilTime{2024, 1, 1, 0, -1}}) {
        EXPECT_FALSE(DateTime::FromCivil(bad, DateTimeKind::Utc))
            << bad.year << "-" << bad.month << "-" << bad.day;
    }
}

TEST(DateTime, RawFormKeepsTheKindInTheTopBits) {
    EXPECT_EQ(DateTime::MinValue.ToRaw(), 0u);
    // The kind fills bits 62 and 63 (Utc 1, Local 2) and the ticks the bits below. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ((DateTime{5, DateTimeKind::Utc}.ToRaw()), (std::uint64_t{1} << 62) | 5);
    EXPECT_EQ((DateTime{5, DateTimeKind::Local}.ToRaw()), (std::uint64_t{2} << 62) | 5);
    for (const DateTime date : {DateTime::MinValue, DateTime{DateTime::kMaxTicks, DateTimeKind::Local},
                                DateTime{123'456'789, DateTimeKind::Utc}}) {
        EXPECT_EQ(*DateTime::FromRaw(date.ToRaw()), date);
    }
    // The ambiguous daylight-saving hour reads as Local; ticks past 9999 are refused.
    EXPECT_EQ(DateTime::FromRaw((std::uint64_t{3} << 62) | 7)->kind, DateTimeKind::Local);
    EXPECT_FALSE(DateTime::FromRaw(DateTime::kMaxTicks + 1));
}

TEST(DateTime, LocalTimeIsTheWallClockOfTheTimeZone) {
    const char* saved = std::getenv("TZ");
    // Copied because setenv may change the text getenv points to; after that the pointer only
    // tells an unset TZ from an empty one.
    const std::string previous = saved ? saved : "";
    ::setenv("TZ", "UTC-2", 1);  // two hours east of Greenwich
    ::tzset();
    const auto moment = std::chrono::system_clock::from_time_t(0) + std::chrono::microseconds(1'500'000);
    const DateTime local = DateTime::FromLocal(moment);
    saved ? ::setenv("TZ", previous.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    // 1'500'000 microseconds are 1.5 seconds, hence 15'000'000 ticks on top of the two hours: the
    // fraction must survive.
    EXPECT_EQ(local.ticks, 621'355'968'000'000'000 + 2 * 3600 * DateTime::kTicksPerSecond + 15'000'000);
}

}  // namespace
}  // namespace quorp
