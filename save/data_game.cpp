/*
 * Checks a save record and reports the first broken rule as a message that names the member and,
 * for per-mode data, the mode. ValidateDataGame looks at the record alone: list shapes first, then
 * row contents, links, counts and the zoom. CheckLevelCounts compares the solved counts with the
 * last level numbers of a pack, which the caller supplies. Neither changes the record.
 */
#include "save/data_game.h"

#include <cmath>

#include "platform/utf8.h"

namespace quorp {
namespace {

std::string At(const char* member, std::size_t mode) {
    return std::string(member) + "[" + std::to_string(mode) + "]";
}

template <class List>
Status CheckModes(const char* member, const std::vector<List>& lists, std::size_t entries) {
    // A default-constructed record has no lists at all, so it fails here with "holds 0 lists".
    if (lists.size() != DataGame::kModes) {
        return Fail(std::string(member) + " holds " + std::to_string(lists.size()) + " lists instead of 4");
    }
    for (std::size_t mode = 0; mode < lists.size(); ++mode) {
        if (lists[mode].size() != entries) {
            return Fail(At(member, mode) + " holds " + std::to_string(lists[mode].size()) +
                        " entries instead of " + std::to_string(entries));
        }
    }
    return Ok{};
}

// A count of `member` within 0..most.
Status CheckCount(const std::string& member, std::int64_t value, std::int64_t most) {
    if (value < 0) return Fail(member + " is negative: " + std::to_string(value));
    if (value > most)
        return Fail(member + " is " + std::to_string(value) + ", more than " + std::to_string(most));
    return Ok{};
}

// Rows of UTF-16 code units that the writer can store: no unpaired surrogate.
Status CheckRows(const char* member, const std::vector<std::u16string>& rows) {
    for (std::size_t mode = 0; mode < rows.size(); ++mode) {
        // The test is whether an index was returned, not its value, so a stray half at index 0 is
        // caught too.
        if (auto half = FindUnpairedSurrogate(rows[mode])) {
            return Fail(At(member, mode) + " holds half of a surrogate pair at index " +
                        std::to_string(*half));
        }
    }
    return Ok{};
}

}  // namespace

Status ValidateDataGame(const DataGame& record) {
    if (auto status = CheckModes("RepTab", record.RepTab, DataGame::kAnswerSlots); !status) return status;
    if (auto status = CheckModes("ClavTab", record.ClavTab, DataGame::kKeyboardKeys); !status) return status;
    if (auto status = CheckModes("PlaceRepTab", record.PlaceRepTab, DataGame::kAnswerSlots); !status)
        return status;
    if (auto status = CheckRows("RepTab", record.RepTab); !status) return status;
    if (auto status = CheckRows("ClavTab", record.ClavTab); !status) return status;
    for (std::size_t mode = 0; mode < record.PlaceRepTab.size(); ++mode) {
        for (std::int32_t link : record.PlaceRepTab[mode]) {
            // The no-link value 99 lies outside the key range and has to be let through by name.
            // Of the rest, 0 and 11 pass while -1 and 12 fail, so a link that passes and is not 99
            // can index a 12-key keyboard.
            if (link != DataGame::kNoLink && (link < 0 || link >= DataGame::kKeyboardKeys)) {
                return Fail(At("PlaceRepTab", mode) + " links to key " + std::to_string(link) +
                            ", outside 0..11 and not 99");
            }
        }
    }
    if (auto status = CheckCount("GlobalStars", record.GlobalStars, DataGame::kMaxCount); !status)
        return status;
    for (std::size_t mode = 0; mode < record.TotalLevelDone.size(); ++mode) {
        if (auto status =
                CheckCount(At("TotalLevelDone", mode), record.TotalLevelDone[mode], DataGame::kMaxLevels);
            !status)
            return status;
    }
    if (auto status = CheckCount("AdNumber", record.AdNumber, DataGame::kMaxCount); !status) return status;
    // Refuses NaN as well as both infinities; a plain range comparison could let NaN slip by,
    // since comparisons with it are false.
    if (!std::isfinite(record.ActualZoom)) return Fail("ActualZoom is not a finite number");
    return Ok{};
}

Status CheckLevelCounts(const DataGame& record, const std::array<int, DataGame::kModes>& lastLevel) {
    for (std::size_t mode = 0; mode < record.TotalLevelDone.size(); ++mode) {
        // Level numbers start at 0, so a last level of 449 means 450 levels, and a solved count of
        // 450 still passes. The sum is made in 64 bits so that adding 1 cannot overflow.
        const std::int64_t levels = std::int64_t{lastLevel[mode]} + 1;
        if (record.TotalLevelDone[mode] > levels) {
            return Fail(At("TotalLevelDone", mode) + " is " + std::to_string(record.TotalLevelDone[mode]) +
                        ", more than the " + std::to_string(levels) + " levels of the pack");
        }
    }
    return Ok{};
}

}  // namespace quorp
