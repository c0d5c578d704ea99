#pragma once
// The tables of the game's rules and pace: reward bands, hint prices, unlock thresholds, rating
// milestones, reminder gifts, animation speeds. Fixed for a build; the model starts from them.
#include <array>

namespace quorp {

struct Rules {
    float SpeedTurnletters = 0.05f;
    float ZoomSpeed = 0.05f;
    float StarsPopUpSpeed = 0.01f;
    float StarSpeed = 0.2f;
    float WinstarsSpeed = 0.5f;
    int rateBonusAmount = 150;
    int Launchtuto = 5;
    int Mapping = 2;
    std::array<int, 4> UnLockLevels{0, 50, 100, 35};
    std::array<int, 4> BonusDown{44, 48, 50, 44};
    std::array<std::array<int, 10>, 4> BonusUp{{
        {5, 7, 9, 10, 9, 7, 6, 5, 4, 3},
        {3, 6, 8, 9, 8, 6, 5, 4, 3, 2},
        {2, 3, 4, 5, 7, 8, 4, 3, 2, 1},
        {3, 5, 7, 9, 10, 7, 6, 5, 4, 3},
    }};
    std::array<std::array<int, 10>, 4> BonusScale{{
        {11, 11, 50, 100, 150, 200, 250, 300, 350, 400},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {15, 20, 50, 75, 100, 120, 140, 160, 170, 175},
    }};
    std::array<int, 10> Launchrate{30, 55, 105, 150, 200, 255, 300, 350, 400, 455};
    std::array<int, 7> StarReminder{5, 20, 25, 0, 0, 0, 0};
};

}  // namespace quorp
