/*
 * Decides which modes are open or finished from the solved counts, the rules' thresholds and the
 * pack's size.
 */
#include "game/model/mode_unlock.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace quorp {

int SolvedLevels(const DataGame& progress) {
    return std::accumulate(progress.TotalLevelDone.begin(), progress.TotalLevelDone.end(), 0);
}

// With thresholds 0, 50, 100, 35 and 12 levels per mode (last level 11), mode 3 opens at min(35,
// 12) = 12, mode 1 at 24 and mode 2 at 36.
int UnlockThreshold(const Rules& rules, const std::array<int, 4>& lastLevel, int mode) {
    const int threshold = rules.UnLockLevels.at(static_cast<std::size_t>(mode));
    int before = 0;  // the levels of the modes with a lower threshold
    for (std::size_t m = 0; m < rules.UnLockLevels.size(); ++m)
        if (rules.UnLockLevels[m] < threshold) before += lastLevel[m] + 1;
    return std::min(threshold, before);
}

bool ModeUnlocked(const Rules& rules, const std::array<int, 4>& lastLevel, int mode, int solvedLevels) {
    return mode == 0 || solvedLevels >= UnlockThreshold(rules, lastLevel, mode);
}

bool ModeFinished(const DataGame& progress, const std::array<int, 4>& lastLevel, int mode) {
    const auto m = static_cast<std::size_t>(mode);
    return progress.TotalLevelDone.at(m) > lastLevel.at(m);
}

}  // namespace quorp
