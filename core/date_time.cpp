#include "core/date_time.h"

#include <ctime>
#include <string>

namespace quorp {
namespace {

constexpr std::int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719'162;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

void CivilFromDays(std::int64_t z, CivilTime& out) {
    z += 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t doe = z - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2));
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

DateTime DateTime::FromLocal(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    const auto since_epoch = duration_cast<nanoseconds>(moment.time_since_epoch());
    const std::time_t seconds = static_cast<std::time_t>(floor<std::chrono::seconds>(since_epoch).count());
    const auto sub_second_ticks = (since_epoch - floor<std::chrono::seconds>(since_epoch)).count() / 100;
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t days =
        DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + kUnixEpochDays;
    const std::int64_t second_of_day = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return DateTime{days * kTicksPerDay + second_of_day * kTicksPerSecond + sub_second_ticks,
                    DateTimeKind::Local};
}

Result<DateTime> DateTime::FromCivil(const CivilTime& c, DateTimeKind kind) {
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > DaysInMonth(c.year, c.month) || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 ||
        c.second < 0 || c.second > 59) {
        return Fail("date out of range: " + std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                    std::to_string(c.day) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute) +
                    ":" + std::to_string(c.second));
    }
    const std::int64_t days = DaysFromCivil(c.year, c.month, c.day) + kUnixEpochDays;
    const std::int64_t second_of_day = c.hour * 3600 + c.minute * 60 + c.second;
    return DateTime{days * kTicksPerDay + second_of_day * kTicksPerSecond, kind};
}

CivilTime DateTime::ToCivil() const {
    CivilTime civil;
    CivilFromDays(ticks / kTicksPerDay - kUnixEpochDays, civil);
    const std::int64_t second_of_day = (ticks % kTicksPerDay) / kTicksPerSecond;
    civil.hour = static_cast<int>(second_of_day / 3600);
    civil.minute = static_cast<int>(second_of_day / 60 % 60);
    civil.second = static_cast<int>(second_of_day % 60);
    return civil;
}

std::uint64_t DateTime::ToRaw() const {
    return static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << 62);
}

Result<DateTime> DateTime::FromRaw(std::uint64_t raw) {
    const auto ticks = static_cast<std::int64_t>(raw & kTicksMask);
    if (ticks > kMaxTicks) return Fail("date-time ticks out of range: " + std::to_string(ticks));
    const unsigned kind_bits = static_cast<unsigned>(raw >> 62);
    const DateTimeKind kind = kind_bits == 0   ? DateTimeKind::Unspecified
                              : kind_bits == 1 ? DateTimeKind::Utc
                                               : DateTimeKind::Local;
    return DateTime{ticks, kind};
}

}  // namespace quorp
