/*
 * Repairs a decoded save record in place and hands back a line of text for each repair worth
 * logging. One pass applies limits that hold for any save, the other those of the game that loads
 * it, such as the length of its level pack. Where a mode's board cannot be kept, both passes have
 * LayFreshBoard replace it.
 */
#include "game/save/data_game_mend.h"

#include <algorithm>
#include <cmath>

#include "core/shortest_decimal.h"

namespace quorp {
namespace {

std::string At(const char* member, std::size_t mode) {
    return std::string(member) + "[" + std::to_string(mode) + "]";
}

// With a `most` of 100, -3 becomes 0, 100 stays and 250 becomes 100. A value already in range
// leaves no entry in the list.
void ClampCount(const std::string& member, std::int32_t& value, std::int32_t most,
                std::vector<std::string>& changes) {
    const std::int32_t clamped = value < 0 ? 0 : value > most ? most : value;
    if (clamped == value) return;
    changes.push_back(member + " " + std::to_string(value) + " is taken as " + std::to_string(clamped));
    value = clamped;
}

template <class List>
void DropExtraLists(const char* member, std::vector<List>& lists, std::vector<std::string>& changes) {
    // The early return means the resize only ever shrinks. Missing lists are not padded here;
    // MendBoards meets them as a board that was not saved.
    if (lists.size() <= DataGame::kModes) return;
    changes.push_back(std::string(member) + " holds " + std::to_string(lists.size()) +
                      " lists: the ones past the fourth are dropped");
    lists.resize(DataGame::kModes);
}

void MendBoards(DataGame& record, std::vector<std::string>& changes) {
    DropExtraLists("RepTab", record.RepTab, changes);
    DropExtraLists("ClavTab", record.ClavTab, changes);
    DropExtraLists("PlaceRepTab", record.PlaceRepTab, changes);
    for (std::size_t mode = 0; mode < DataGame::kModes; ++mode) {
        // The sizes are tested first, so BoardProblem is asked only about a mode that has an entry
        // in these three members.
        const bool present =
            mode < record.RepTab.size() && mode < record.ClavTab.size() && mode < record.PlaceRepTab.size();
        const std::optional<std::string> problem =
            present ? BoardProblem(record, mode) : "no board is saved for it";
        if (!problem) continue;
        changes.push_back("the board of mode " + std::to_string(mode) + " is laid fresh: " + *problem);
        LayFreshBoard(record, mode);
    }
}

}  // namespace

std::vector<std::string> MendDataGame(DataGame& record) {
    std::vector<std::string> changes;
    ClampCount("GlobalStars", record.GlobalStars, DataGame::kMaxCount, changes);
    for (std::size_t mode = 0; mode < record.TotalLevelDone.size(); ++mode)
        ClampCount(At("TotalLevelDone", mode), record.TotalLevelDone[mode], DataGame::kMaxLevels, changes);
    ClampCount("AdNumber", record.AdNumber, DataGame::kMaxCount, changes);
    MendBoards(record, changes);
    return changes;
}

std::vector<std::string> FitDataGameToGame(DataGame& record, const SaveRules& rules) {
    std::vector<std::string> changes;
    for (std::size_t mode = 0; mode < record.TotalLevelDone.size(); ++mode) {
        // lastLevel is an index: 49 means 50 levels and -1 means none. The max keeps a still lower
        // index from giving a negative count.
        const int levels = std::max(rules.lastLevel[mode] + 1, 0);
        // A count equal to the number of levels is legal and means the mode is finished.
        if (record.TotalLevelDone[mode] <= levels) continue;
        changes.push_back(At("TotalLevelDone", mode) + " " + std::to_string(record.TotalLevelDone[mode]) +
                          " is more than the " + std::to_string(levels) +
                          " levels of the pack: the mode counts as finished, with a fresh board");
        // The count is corrected first, so that LayFreshBoard sees the record with its new count.
        record.TotalLevelDone[mode] = levels;
        LayFreshBoard(record, mode);
    }
    // NaN compares false with everything, so without the isfinite test it would pass both this
    // check and the one for a zoom below 1.
    if (!std::isfinite(record.ActualZoom) || record.ActualZoom > rules.zoomBase) {
        changes.push_back("ActualZoom " + ShortestDecimal(record.ActualZoom) +
                          " is taken as the starting zoom " + ShortestDecimal(rules.zoomBase));
        record.ActualZoom = rules.zoomBase;
    } else if (record.ActualZoom < 1) {
        // This reset is ordinary at load time, so it adds no entry to the changes.
        record.ActualZoom = rules.zoomBase;
    }
    return changes;
}

}  // namespace quorp
