#include "save/data_game.h"

#include <cmath>

namespace quorp {
namespace {

std::string At(const char* member, std::size_t mode) {
    return std::string(member) + "[" + std::to_string(mode) + "]";
}

template <class List>
Status CheckModes(const char* member, const std::vector<List>& lists, std::size_t entries) {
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

}  // namespace

Status ValidateDataGame(const DataGame& record) {
    if (auto status = CheckModes("RepTab", record.RepTab, DataGame::kAnswerSlots); !status) return status;
    if (auto status = CheckModes("ClavTab", record.ClavTab, DataGame::kKeyboardKeys); !status) return status;
    if (auto status = CheckModes("PlaceRepTab", record.PlaceRepTab, DataGame::kAnswerSlots); !status)
        return status;
    for (std::size_t mode = 0; mode < record.PlaceRepTab.size(); ++mode) {
        for (std::int32_t link : record.PlaceRepTab[mode]) {
            if (link != DataGame::kNoLink && (link < 0 || link >= DataGame::kKeyboardKeys)) {
                return Fail(At("PlaceRepTab", mode) + " links to key " + std::to_string(link) +
                            ", outside 0..11 and not 99");
            }
        }
    }
    if (record.GlobalStars < 0) return Fail("GlobalStars is negative: " + std::to_string(record.GlobalStars));
    for (std::size_t mode = 0; mode < record.TotalLevelDone.size(); ++mode) {
        if (record.TotalLevelDone[mode] < 0) {
            return Fail(At("TotalLevelDone", mode) +
                        " is negative: " + std::to_string(record.TotalLevelDone[mode]));
        }
    }
    if (record.AdNumber < 0) return Fail("AdNumber is negative: " + std::to_string(record.AdNumber));
    if (!std::isfinite(record.ActualZoom)) return Fail("ActualZoom is not a finite number");
    return Ok{};
}

}  // namespace quorp
