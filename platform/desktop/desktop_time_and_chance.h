#pragma once
// Time and chance on the desktop: the local wall clock, and generators seeded from the system's
// entropy source.
#include <memory>
#include <random>

#include "services/time_and_chance.h"

namespace quorp {

class WallClock : public Clock {
  public:
    DateTime LocalNow() const override { return DateTime::LocalNow(); }
};

class EntropyRandom : public Random {
  public:
    EntropyRandom();
    int Range(int minInclusive, int maxExclusive) override;

  private:
    std::mt19937 engine_;
};

class EntropyChance : public Chance {
  public:
    Random& shared() override { return shared_; }
    std::unique_ptr<Random> NewClockSeeded() override { return std::make_unique<EntropyRandom>(); }

  private:
    EntropyRandom shared_;
};

}  // namespace quorp
