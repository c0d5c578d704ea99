/*
 * Works out from a script which sums of hint prices a save may reflect, then holds a save's star
 * count against them. LedgerOfScript yields one list of sums for each stretch between dumps, and
 * CheckStars takes one such list with a save of that stretch. Both read their amounts from the
 * Rules they are given.
 */
#include "star_ledger.h"

#include <algorithm>
#include <cstdlib>

#include "game/model/hint_price.h"
#include "game/model/star_reward.h"

namespace quorp {

StarLedger LedgerOfScript(const std::vector<std::string>& script, const Rules& tuning) {
    StarLedger ledger;
    std::vector<int> totals{0};
    int mode = 0;
    const std::string launch = "tap LaunchGame ";
    for (const std::string& command : script) {
        if (command == "dump") {
            // The totals are copied and not cleared, so a later stretch still accepts a save
            // written before its purchases.
            ledger.prices.push_back(totals);
        } else if (command.starts_with(launch)) {
            mode = std::atoi(command.c_str() + launch.size());
        } else if (command == "tap LaunchBonus" || command == "tap LaunchDeZoom") {
            totals.push_back(totals.back() + PriceOfHint(tuning, mode));
        }
    }
    ledger.prices.push_back(totals);
    return ledger;
}

std::optional<std::string> CheckStars(const DataGame& save, int startStars, const std::vector<int>& prices,
                                      const Rules& tuning) {
    int earned = 0;
    for (std::size_t m = 0; m < save.TotalLevelDone.size(); ++m) {
        // Levels count from 1: a mode with 3 solved adds the rewards of levels 1, 2 and 3.
        for (int solved = 1; solved <= save.TotalLevelDone[m]; ++solved)
            earned += LevelReward(tuning, static_cast<int>(m), solved);
    }
    for (int paid : prices) {
        if (save.GlobalStars == startStars + earned - paid) return std::nullopt;
    }
    std::string solved;
    for (std::int32_t count : save.TotalLevelDone)
        solved += (solved.empty() ? "" : ",") + std::to_string(count);
    return "the save holds " + std::to_string(save.GlobalStars) + " stars with the levels " + solved +
           " solved: " + std::to_string(startStars) + " at the start and " + std::to_string(earned) +
           " earned, less " + std::to_string(startStars + earned - save.GlobalStars) +
           ", which no hints bought come to";
}

}  // namespace quorp
