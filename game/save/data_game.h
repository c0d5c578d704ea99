#pragma once
// The save record: LoadSav's nested class DataGame with its 20 members, in file order and with
// their .NET types. A default-constructed record is the fresh one: TotalLevelDone 4 zeros, four
// empty lists of lists, LevelIds 4 x 450 zeros, TutoStep 5 false, everything else zero or false.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/result.h"

namespace quorp {

struct DataGame {
    static constexpr int kModes = 4;
    static constexpr int kAnswerSlots = 10;
    static constexpr int kKeyboardKeys = 12;
    static constexpr int kLevelIdColumns = 450;
    static constexpr int kTutoSteps = 5;
    static constexpr std::int32_t kNoLink = 99;
    // No mode has more levels than LevelIds has columns.
    static constexpr std::int32_t kMaxLevels = kLevelIdColumns;
    // Far more stars or ad counts than play can earn, with room left so that adding to them
    // cannot overflow.
    static constexpr std::int32_t kMaxCount = 1'000'000'000;

    std::int32_t GameVersion = 0;
    std::int32_t GlobalStars = 0;
    std::array<std::int32_t, kModes> TotalLevelDone{};
    std::vector<std::u16string> RepTab;   // per mode, the answer row (.NET chars: UTF-16 code units)
    std::vector<std::u16string> ClavTab;  // per mode, the keyboard
    std::vector<std::vector<std::int32_t>> PlaceRepTab;   // per mode, answer slot -> keyboard key
    std::vector<std::vector<std::int32_t>> PlaceClavTab;  // never holds lists
    std::array<std::array<std::int32_t, kLevelIdColumns>, kModes> LevelIds{};
    std::int32_t AdNumber = 0;
    bool DisplayAds = false;
    bool OptionMusic = false;
    bool OptionSound = false;
    bool OptionVibs = false;
    bool OptionAnim = false;
    DateTime LastRateDate;
    bool FirstRate = false;
    bool rated = false;
    bool GPDRStatue = false;
    std::array<bool, kTutoSteps> TutoStep{};
    float ActualZoom = 0;

    friend bool operator==(const DataGame&, const DataGame&) = default;
};

// Whether a record can drive the game and be saved again as it stands: four answer rows of 10,
// keyboards of 12 and link lists of 10, no half of a surrogate pair in a row, links to a key 0..11
// or 99, star and ad counts 0..kMaxCount, level counts 0..kMaxLevels, a finite zoom.
Status ValidateDataGame(const DataGame& record);
// Why the board of `mode` cannot be played (a row of the wrong length, half of a surrogate pair,
// a link outside 0..11 and not 99), or nothing when it can. The record holds lists for the mode.
std::optional<std::string> BoardProblem(const DataGame& record, std::size_t mode);
// Lays the fresh board of `mode` (answer row and keyboard of '*', links 99), adding lists up to it.
void LayFreshBoard(DataGame& record, std::size_t mode);

}  // namespace quorp
