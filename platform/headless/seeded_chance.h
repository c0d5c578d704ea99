#pragma once
// Chance of the headless backend: every generator derives from one seed, so a run repeats exactly.
#include <cstdint>
#include <memory>
#include <random>

#include "services/time_and_chance.h"

namespace quorp {

// Uniform integers from a Mersenne Twister, mapped to a range by rejection so that the numbers are
// the same with every standard library.
class SeededRandom : public Random {
  public:
    explicit SeededRandom(std::seed_seq& seeds) : engine_(seeds) {}
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    int Range(int minInclusive, int maxExclusive) override;

  private:
    std::mt19937 engine_;
};

class SeededChance : public Chance {
  public:
    explicit SeededChance(std::uint32_t seed) : seed_(seed), shared_(seed) {}
    Random& shared() override { return shared_; }
    // The n-th generator made in a run is seeded from (seed, n): different from the others, the
    // same in every run with that seed.
    std::unique_ptr<Random> NewClockSeeded() override;

  private:
    std::uint32_t seed_;
    std::uint32_t made_ = 0;
    SeededRandom shared_;
};

}  // namespace quorp
