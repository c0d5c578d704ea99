/*
 * Converts between moments, calendar fields, .NET ticks and the raw 64-bit word. TicksOf does the
 * calendar arithmetic for both FromLocal and FromCivil, and ToCivil reverses it to whole seconds,
 * which IsoText then prints. ToRaw and FromRaw pack and unpack the ticks and the kind.
 */
#include "core/date_time.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace quorp {
namespace {

using namespace std::chrono;

// .NET's ticks: 100 ns each, counted from 0001-01-01 00:00:00.
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr sys_days kFirstDay = year{1} / January / 1;
// The mask reaches about 4.6e18, beyond kMaxTicks at about 3.2e18, so masked ticks still need a
// range check.
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

// For 0001-01-02 and one second this gives 864,000,000,000 + 10,000,000 = 864,010,000,000 ticks.
std::int64_t TicksOf(year_month_day date, seconds time_of_day) {
    return duration_cast<Ticks>(sys_days(date) - kFirstDay + time_of_day).count();
}

}  // namespace

DateTime DateTime::FromLocal(system_clock::time_point moment) {
    // floor rounds down before 1970 too, so the remainder is not negative: -0.25 s splits into -1
    // s and 7,500,000 ticks.
    const auto whole_seconds = floor<seconds>(moment);
    const std::time_t seconds_since_epoch = system_clock::to_time_t(whole_seconds);
    std::tm local{};
    localtime_r(&seconds_since_epoch, &local);
    // tm counts years from 1900 and months from 0.
    const year_month_day date{year{local.tm_year + 1900}, month(local.tm_mon + 1), day(local.tm_mday)};
    const seconds time_of_day = hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
    const Ticks sub_second = duration_cast<Ticks>(moment - whole_seconds);
    return DateTime{TicksOf(date, time_of_day) + sub_second.count(), DateTimeKind::Local};
}

Result<DateTime> DateTime::FromCivil(const CivilTime& c, DateTimeKind kind) {
    // The fields are checked as ints first: the calendar types keep only their low bits.
    const bool fields_in_range = c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 &&
                                 c.day >= 1 && c.day <= 31 && c.hour >= 0 && c.hour <= 23 && c.minute >= 0 &&
                                 c.minute <= 59 && c.second >= 0 && c.second <= 59;
    const year_month_day date{year{c.year}, month(c.month), day(c.day)};
    // ok() catches days that pass the plain ranges but are not in the month, such as 30 February.
    if (!fields_in_range || !date.ok()) {
        return Fail("date out of range: " + std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                    std::to_string(c.day) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute) +
                    ":" + std::to_string(c.second));
    }
    return DateTime{TicksOf(date, hours{c.hour} + minutes{c.minute} + seconds{c.second}), kind};
}

CivilTime DateTime::ToCivil() const {
    const Ticks since_first_day{ticks};
    const days whole_days = floor<days>(since_first_day);
    const year_month_day date{kFirstDay + whole_days};
    // The fraction of a second is dropped here, so going through CivilTime and back can lose up to
    // 9,999,999 ticks.
    const hh_mm_ss time{floor<seconds>(since_first_day - whole_days)};
    return CivilTime{static_cast<int>(date.year()),
                     static_cast<int>(unsigned(date.month())),
                     static_cast<int>(unsigned(date.day())),
                     static_cast<int>(time.hours().count()),
                     static_cast<int>(time.minutes().count()),
                     static_cast<int>(time.seconds().count())};
}

std::string DateTime::IsoText() const {
    const CivilTime t = ToCivil();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

std::uint64_t DateTime::ToRaw() const {
    // Ticks must lie between 0 and kMaxTicks, or their high bits would run into the kind. Local,
    // 2, sets the topmost bit.
    return static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << 62);
}

Result<DateTime> DateTime::FromRaw(std::uint64_t raw) {
    const auto ticks = static_cast<std::int64_t>(raw & kTicksMask);
    if (ticks > kMaxTicks) return Fail("date-time ticks out of range: " + std::to_string(ticks));
    const unsigned kind_bits = static_cast<unsigned>(raw >> 62);
    // Kind bits 3 become Local, which ToRaw writes as 2, so such a word does not come back
    // unchanged.
    const DateTimeKind kind = kind_bits == 0   ? DateTimeKind::Unspecified
                              : kind_bits == 1 ? DateTimeKind::Utc
                                               : DateTimeKind::Local;
    return DateTime{ticks, kind};
}

}  // namespace quorp
