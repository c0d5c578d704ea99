#pragma once
// Time and chance: local date and time, and uniform random integers. The game clock (seconds since
// start) is Engine::time().
#include <cstdint>
#include <memory>

#include "core/date_time.h"

namespace quorp {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime LocalNow() const = 0;
};

class Random {
  public:
    virtual ~Random() = default;
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

class Chance {
  public:
    virtual ~Chance() = default;
    // The shared source of random integers.
    virtual Random& shared() = 0;
    // A new generator seeded by the clock (seeded from --seed on the headless backend).
    virtual std::unique_ptr<Random> NewClockSeeded() = 0;
};

}  // namespace quorp
