/*
 * Computes the time from the start plus all seconds advanced, rounding to ticks per reading so
 * that tick rounding never builds up.
 */
#include "platform/headless/headless_clock.h"

#include <cmath>

namespace quorp {

DateTime HeadlessClock::DefaultStart() {
    return DateTime::FromCivil({2026, 1, 1, 12, 0, 0}, DateTimeKind::Local).value();
}

DateTime HeadlessClock::LocalNow() const {
    const auto ticks = static_cast<std::int64_t>(std::llround(elapsedSeconds_ * DateTime::kTicksPerSecond));
    return DateTime{start_.ticks + ticks, start_.kind};
}

}  // namespace quorp
