/*
 * Checks a save record against the sizes and ranges the game relies on, and lays empty boards.
 * ValidateDataGame goes from the outside in: the number of lists, then each board through
 * BoardProblem, then the counts and the zoom. It stops at the first fault and names the member,
 * with its mode where there is one. BoardProblem can also be asked about a single mode, and
 * LayFreshBoard writes a board that passes it.
 */
#include "game/save/data_game.h"

#include <cmath>

#include "core/utf8.h"

namespace quorp {
namespace {

std::string At(const char* member, std::size_t mode) {
    return std::string(member) + "[" + std::to_string(mode) + "]";
}

template <class List>
Status CheckListCount(const char* member, const std::vector<List>& lists) {
    if (lists.size() == DataGame::kModes) return Ok{};
    return Fail(std::string(member) + " holds " + std::to_string(lists.size()) + " lists instead of 4");
}

template <class List>
std::optional<std::string> LengthProblem(const char* member, const List& list, std::size_t mode,
                                         std::size_t entries) {
    if (list.size() == entries) return std::nullopt;
    return At(member, mode) + " holds " + std::to_string(list.size()) + " entries instead of " +
           std::to_string(entries);
}

// A row of UTF-16 code units that the writer can store: no unpaired surrogate.
std::optional<std::string> RowProblem(const char* member, const std::u16string& row, std::size_t mode) {
    if (auto half = FindUnpairedSurrogate(row)) {
        return At(member, mode) + " holds half of a surrogate pair at index " + std::to_string(*half);
    }
    return std::nullopt;
}

// A count of `member` within 0..most.
Status CheckCount(const std::string& member, std::int64_t value, std::int64_t most) {
    // The value is taken as 64 bits so that it can be compared and printed without narrowing. Both
    // ends are allowed: a mode with 450 levels done passes, one with 451 fails.
    if (value < 0) return Fail(member + " is negative: " + std::to_string(value));
    if (value > most)
        return Fail(member + " is " + std::to_string(value) + ", more than " + std::to_string(most));
    return Ok{};
}

}  // namespace

// at() throws when the record has no list for the mode, hence the precondition that
// ValidateDataGame meets by counting the lists first.
std::optional<std::string> BoardProblem(const DataGame& record, std::size_t mode) {
    const std::u16string& answer = record.RepTab.at(mode);
    const std::u16string& keyboard = record.ClavTab.at(mode);
    const std::vector<std::int32_t>& links = record.PlaceRepTab.at(mode);
    if (auto problem = LengthProblem("RepTab", answer, mode, DataGame::kAnswerSlots)) return problem;
    if (auto problem = LengthProblem("ClavTab", keyboard, mode, DataGame::kKeyboardKeys)) return problem;
    if (auto problem = LengthProblem("PlaceRepTab", links, mode, DataGame::kAnswerSlots)) return problem;
    if (auto problem = RowProblem("RepTab", answer, mode)) return problem;
    if (auto problem = RowProblem("ClavTab", keyboard, mode)) return problem;
    for (std::int32_t link : links) {
        // 99 lies outside the keys 0 to 11, so "no link" cannot be confused with a key. Several
        // slots may link to the same key as far as this check goes.
        if (link != DataGame::kNoLink && (link < 0 || link >= DataGame::kKeyboardKeys)) {
            return At("PlaceRepTab", mode) + " links to key " + std::to_string(link) +
                   ", outside 0..11 and not 99";
        }
    }
    return std::nullopt;
}

// Growing adds empty lists for the lower modes and fills none of them: mode 2 on a record without
// lists leaves modes 0 and 1 empty, and BoardProblem refuses those until they are laid too. Lists
// of other modes that already exist are untouched.
void LayFreshBoard(DataGame& record, std::size_t mode) {
    if (record.RepTab.size() <= mode) record.RepTab.resize(mode + 1);
    if (record.ClavTab.size() <= mode) record.ClavTab.resize(mode + 1);
    if (record.PlaceRepTab.size() <= mode) record.PlaceRepTab.resize(mode + 1);
    // assign() replaces the old row whatever its length, so a damaged board is repaired as well as
    // a missing one.
    record.RepTab[mode].assign(DataGame::kAnswerSlots, u'*');
    record.ClavTab[mode].assign(DataGame::kKeyboardKeys, u'*');
    record.PlaceRepTab[mode].assign(DataGame::kAnswerSlots, DataGame::kNoLink);
}

Status ValidateDataGame(const DataGame& record) {
    if (auto status = CheckListCount("RepTab", record.RepTab); !status) return status;
    if (auto status = CheckListCount("ClavTab", record.ClavTab); !status) return status;
    if (auto status = CheckListCount("PlaceRepTab", record.PlaceRepTab); !status) return status;
    // Safe to index now that each of the three members is known to hold four lists.
    for (std::size_t mode = 0; mode < DataGame::kModes; ++mode) {
        if (auto problem = BoardProblem(record, mode)) return Fail(*problem);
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
    // Refuses NaN as well as both infinities.
    if (!std::isfinite(record.ActualZoom)) return Fail("ActualZoom is not a finite number");
    return Ok{};
}

}  // namespace quorp
