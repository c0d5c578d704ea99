// Which modes the title opens, by the levels solved in all modes, and when a mode is finished.
#include "game/model/mode_unlock.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

TEST(ModeUnlock, EasyIsOpenFromTheStartAndTheOthersAtTheirThresholds) {
    struct Case {
        std::array<std::int32_t, 4> solvedByMode;
        std::array<bool, 4> open;
    };
    // Medium opens at 50 solved levels, hard at 100, the special mode at 35, counted over all modes.
    const Case cases[] = {
        {{0, 0, 0, 0}, {true, false, false, false}}, {{34, 0, 0, 0}, {true, false, false, false}},
        {{35, 0, 0, 0}, {true, false, false, true}}, {{20, 0, 0, 15}, {true, false, false, true}},
        {{49, 0, 0, 0}, {true, false, false, true}}, {{40, 10, 0, 0}, {true, true, false, true}},
        {{60, 30, 5, 4}, {true, true, false, true}}, {{60, 30, 5, 5}, {true, true, true, true}},
    };
    const Rules rules;
    const std::array<int, 4> defaultPack{164, 99, 99, 99};
    for (const Case& c : cases) {
        DataGame progress;
        progress.TotalLevelDone = c.solvedByMode;
        const int solved = SolvedLevels(progress);
        for (int mode = 0; mode < 4; ++mode) {
            EXPECT_EQ(ModeUnlocked(rules, defaultPack, mode, solved), c.open[static_cast<std::size_t>(mode)])
                << "mode " << mode << " with " << solved << " solved";
        }
    }
}

TEST(ModeUnlock, ASmallPackOpensEachModeOnceTheModesBeforeItAreSolved) {
    // The thresholds are easy 0, special 35, medium 50, hard 100: in a pack of a few levels a mode opens
    // when every level of the modes that open before it is solved, and a big pack keeps the rules'.
    struct Case {
        std::array<int, 4> lastLevel;
        std::array<int, 4> threshold;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, {0, 4, 6, 2}},
        {{4, 0, 2, 0}, {0, 6, 7, 5}},
        {{40, 20, 20, 20}, {0, 50, 83, 35}},
        {{164, 99, 99, 99}, {0, 50, 100, 35}},
    };
    const Rules rules;
    for (const Case& c : cases) {
        for (int mode = 0; mode < 4; ++mode) {
            const int threshold = c.threshold[static_cast<std::size_t>(mode)];
            EXPECT_EQ(UnlockThreshold(rules, c.lastLevel, mode), threshold) << "mode " << mode;
            if (mode == 0) continue;
            EXPECT_FALSE(ModeUnlocked(rules, c.lastLevel, mode, threshold - 1)) << "mode " << mode;
            EXPECT_TRUE(ModeUnlocked(rules, c.lastLevel, mode, threshold)) << "mode " << mode;
        }
    }
}

TEST(ModeUnlock, AModeIsFinishedOnceItsLastLevelIsSolved) {
    // Levels are numbered from 0: a mode whose last level is 11 has 12 of them.
    DataGame progress;
    progress.TotalLevelDone = {11, 12, 0, 13};
    const std::array<int, 4> lastLevel{11, 11, 11, 11};
    const std::array<bool, 4> finished{false, true, false, true};
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(ModeFinished(progress, lastLevel, mode), finished[static_cast<std::size_t>(mode)]) << mode;
    }
}

}  // namespace
}  // namespace quorp
