/*
 * Seeds a Mersenne Twister with eight words from the system and draws integers from it.
 */
#include "platform/desktop/desktop_time_and_chance.h"

#include <array>

namespace quorp {

EntropyRandom::EntropyRandom() {
    std::random_device device;
    std::array<std::uint32_t, 8> seeds;
    for (auto& seed : seeds) seed = device();
    std::seed_seq sequence(seeds.begin(), seeds.end());
    engine_.seed(sequence);
}

int EntropyRandom::Range(int minInclusive, int maxExclusive) {
    // An empty range gives its lower end; Range(0, 3) gives 0 to 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

}  // namespace quorp
