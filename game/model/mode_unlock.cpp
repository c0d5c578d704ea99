#include "game/model/mode_unlock.h"

#include <cstddef>
#include <numeric>

namespace quorp {

int SolvedLevels(const DataGame& progress) {
    return std::accumulate(progress.TotalLevelDone.begin(), progress.TotalLevelDone.end(), 0);
}

bool ModeUnlocked(const Rules& rules, int mode, int solvedLevels) {
    return mode == 0 || solvedLevels >= rules.UnLockLevels.at(static_cast<std::size_t>(mode));
}

bool ModeFinished(const DataGame& progress, const std::array<int, 4>& lastLevel, int mode) {
    const auto m = static_cast<std::size_t>(mode);
    return progress.TotalLevelDone.at(m) > lastLevel.at(m);
}

}  // namespace quorp
