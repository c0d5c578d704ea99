#pragma once
// The stars every save must hold: the stars of the first start, plus the reward of each solved
// level, less the prices of the hints bought. The script tells which hints are bought (`tap
// LaunchBonus`, a letter, and `tap LaunchDeZoom`, a zoom-out, at the price of the mode of the last
// `tap LaunchGame`), so the script must buy only what the stars pay for. A save on disk may be
// older than the last purchase (the hints are saved with the next save point), never newer.
#include <optional>
#include <string>
#include <vector>

#include "game/model/rules.h"
#include "game/save/data_game.h"

namespace quorp {

struct StarLedger {
    // prices[k]: every total of hint prices paid that a save may hold while the game runs from
    // the k-th dump of the script to the next (steps[0] from the start).
    std::vector<std::vector<int>> prices;
};

StarLedger LedgerOfScript(const std::vector<std::string>& script, const Rules& tuning);

// Nothing when `save` holds `startStars` plus its solved levels' rewards less one of `prices`;
// otherwise what it holds and what it should.
std::optional<std::string> CheckStars(const DataGame& save, int startStars, const std::vector<int>& prices,
                                      const Rules& tuning);

}  // namespace quorp
