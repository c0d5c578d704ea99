#pragma once
// A date and time as .NET keeps it: 100 ns ticks since 0001-01-01 00:00:00 and a kind. The save
// file stores it raw, with the kind in the top two bits of a 64-bit word.
#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

#include "core/result.h"

namespace quorp {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    static const DateTime MinValue;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // The local wall-clock time of a moment, as a Local DateTime.
    static DateTime FromLocal(std::chrono::system_clock::time_point moment);
    static DateTime LocalNow() { return FromLocal(std::chrono::system_clock::now()); }
    // Fails for a date outside 0001-01-01 .. 9999-12-31 or a field out of range.
    static Result<DateTime> FromCivil(const CivilTime& civil, DateTimeKind kind);
    CivilTime ToCivil() const;
    // "2026-12-23T18:40:12": the date and the time of day to the second, in ISO 8601's order.
    std::string IsoText() const;

    // The raw 64-bit form: ticks in the low 62 bits, kind in the top 2 (3 is a Local time in the
    // ambiguous hour of a daylight-saving change and reads back as Local).
    std::uint64_t ToRaw() const;
    static Result<DateTime> FromRaw(std::uint64_t raw);

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

inline constexpr DateTime DateTime::MinValue{};

}  // namespace quorp
