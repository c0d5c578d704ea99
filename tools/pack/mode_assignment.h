#pragma once
// Shares the reviewed pictures out between the four modes and orders each mode. Fluent emoji, the
// main style, fill easy, medium and hard by difficulty; Tux Paint stamps go to the special mode,
// topped up with Fluent pictures when they are too few. Hand-chosen first levels come first; the
// rest of a mode goes from easy to hard, with no two pictures of one series in a row.
#include <cstddef>
#include <string>
#include <vector>

#include "core/result.h"
#include "tools/pack/first_levels.h"
#include "tools/pack/pack_files.h"
#include "tools/pack/picture_candidate.h"

namespace quorp {

inline constexpr std::size_t kEasyGoal = 150;    // easy levels wanted at least
inline constexpr std::size_t kEasyPercent = 40;  // of the Fluent pictures, when that is more
// Levels wanted at least in medium, hard and special. The native readers' review dropped the pictures
// that players of some language would name with another word (a tin read as its tomato, a station as its
// train): the reviewed pictures fill 90 a mode, and a level fewer beats a level that misleads.
inline constexpr std::size_t kOtherModeGoal = 90;

// The level counts to reach: the constants above, smaller for a test world of a few pictures.
struct ModeGoals {
    std::size_t easy = kEasyGoal;
    std::size_t easy_percent = kEasyPercent;
    std::size_t others = kOtherModeGoal;
};

struct ModePlan {
    LevelsByMode levels;
    std::vector<std::string> shortfalls;  // "easy: 120 levels, 150 wanted"
};

// Fails when a hand-chosen id is no picture of `pictures`, when a mode's first level is shorter
// than kFirstLevelMinLength in a language, or when a mode has no picture that long to start with.
// The result depends only on the pictures, not on their order.
Result<ModePlan> AssignModes(std::vector<PictureCandidate> pictures, const FirstLevels& first_levels,
                             const ModeGoals& goals = {});

}  // namespace quorp
