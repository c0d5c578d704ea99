#pragma once
// What must hold after every step of the bot: the board of the mode in play, the stars, the save
// on disk and the screens. Each check returns a message naming what is wrong.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "core/result.h"
#include "game/model/game.h"
#include "game/save/data_game.h"
#include "platform/headless/headless_session.h"

namespace quorp {

// Slots, keys and links of mode `mode` against its answer `answer` (empty when no level of it
// is in progress): "_" and "$" slots, links to the keys the letters came from, every letter the
// answer still needs on a key or in a slot.
Status CheckBoard(const Game& data, int mode, const std::u16string& answer);

// Why the stars may have changed in a step.
struct StarCauses {
    bool payout = false;    // a win, a reminder gift, the rating bonus, a first start
    bool purchase = false;  // a hint bought with stars
};
Status CheckStars(int before, int after, StarCauses causes);

// The save file, when there is one, is one the game would load.
Result<std::optional<DataGame>> CheckSaveOnDisk(const std::filesystem::path& file, int gameVersion);
// The progress just loaded at a start matches the save it came from.
Status CheckLoadedMatchesSave(const Game& data, const DataGame& saved);

// One puzzle or title screen (none only under the first start's consent dialog), at most one
// dialog of each kind.
Status CheckScreens(const Engine& engine);

}  // namespace quorp
