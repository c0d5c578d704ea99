#include "platform/headless/seeded_chance.h"

namespace quorp {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The largest multiple of `span` the 32-bit generator reaches; draws above it would favour the
    // low values.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

std::unique_ptr<Random> SeededChance::NewClockSeeded() {
    std::seed_seq seeds{seed_, ++made_};
    return std::make_unique<SeededRandom>(seeds);
}

}  // namespace quorp
