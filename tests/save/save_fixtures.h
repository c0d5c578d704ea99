#pragma once
// Save records for the tests: a fresh one with the per-mode tables made, and a played one.
#include "game/save/data_game.h"

namespace quorp::testing {

inline DataGame NewProgressRecord() {
    DataGame record;
    record.GameVersion = 1;
    record.GlobalStars = 150;
    for (int mode = 0; mode < DataGame::kModes; ++mode) {
        record.RepTab.push_back(std::u16string(DataGame::kAnswerSlots, u'*'));
        record.PlaceRepTab.push_back(std::vector<std::int32_t>(DataGame::kAnswerSlots, DataGame::kNoLink));
        record.ClavTab.push_back(std::u16string(DataGame::kKeyboardKeys, u'*'));
    }
    return record;
}

inline DataGame PlayedRecord() {
    DataGame record = NewProgressRecord();
    record.GlobalStars = DataGame::kMaxCount;  // the most a save may hold
    record.TotalLevelDone = {2, 1, 0, 2};      // within the two levels per mode of the test pack
    record.RepTab[1] = u"cœur$_____";
    record.ClavTab[1] = u"éßãxœ_abcdef";
    record.PlaceRepTab[1] = {0, 4, 11, 99, 99, 99, 99, 99, 99, 99};
    record.AdNumber = 2;
    record.DisplayAds = true;
    record.OptionMusic = true;
    record.OptionAnim = true;
    record.LastRateDate = *DateTime::FromCivil({2026, 12, 23, 3, 45, 1}, DateTimeKind::Local);
    record.rated = true;
    record.GPDRStatue = true;
    record.TutoStep = {true, true, false, true, false};
    record.ActualZoom = 1.75f;
    return record;
}

}  // namespace quorp::testing
