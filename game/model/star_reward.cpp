/*
 * Walks a mode's limits upwards to the band holding the count; a mode outside the tables makes
 * `at` throw.
 */
#include "game/model/star_reward.h"

#include <cstddef>

namespace quorp {

namespace {
constexpr int kBetweenBandsReward = 5;
}  // namespace

int LevelReward(const Rules& rules, int mode, int solved) {
    const auto m = static_cast<std::size_t>(mode);
    const std::array<int, 10>& limits = rules.BonusScale.at(m);
    const std::array<int, 10>& rewards = rules.BonusUp.at(m);
    if (solved < limits[0]) return rewards[0];
    for (std::size_t band = 1; band <= 8; ++band) {
        // In mode 0, 60 solved lies between limits 50 and 100, so band 2 pays 9.
        if (limits[band] <= solved && solved < limits[band + 1]) return rewards[band];
    }
    if (solved >= limits[9]) return rewards[9];
    return kBetweenBandsReward;
}

}  // namespace quorp
