#include "game/model/star_count.h"

#include <algorithm>
#include <cstdint>

#include "game/save/data_game.h"

namespace quorp {

int AddStars(int stars, int change) {
    // Summed wide, so that no pair of ints can wrap before the bounds apply.
    const std::int64_t sum = std::int64_t{stars} + change;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, DataGame::kMaxCount));
}

}  // namespace quorp
