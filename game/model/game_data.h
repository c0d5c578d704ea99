#pragma once
// The one game-state record: the player's settings and progress, the boards of every mode, the
// current level and the tuning tables the screens read. Every screen reaches it through
// GameData::instance and keeps no copies of its values.
#include <array>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "engine/component.h"
#include "game/model/build_settings.h"

namespace quorp {

class GameData : public Component {
  public:
    static void Describe(Describer<GameData>& d);

    static GameData* instance;
    // Initial values of the four entries of Animation.
    static bool GlobalAnimation, AnimateRep, AnimateInd, AnimateWin;

    void Awake() override;
    void OnDestroy() override;
    ~GameData() override;

    // Settings (saved).
    bool Music = true;
    bool Sound = true;
    bool Vibrate = true;
    std::array<bool, 4> Animation{GlobalAnimation, AnimateRep, AnimateInd, AnimateWin};
    bool GDPR = true;

    // Progress (saved).
    int ActualStars = 0;
    std::array<int, 4> TotalLevelDone{};
    std::vector<std::u16string> GlobalReptab;   // per mode, 10 answer slots
    std::vector<std::u16string> GlobalClavTab;  // per mode, 12 keys
    std::vector<std::vector<int>> GlobalPlaceReptab;
    std::vector<std::vector<int>> GlobalPlaceClavTab;
    std::array<bool, 5> TutoStep{};
    float ActualZoom = 0;
    int AdCounter = 0;
    bool AdsActive = true;  // replaced by the build setting at Awake
    bool FirstLaunchRate = false;
    bool rate = false;
    DateTime Lastdate = DateTime::MinValue;

    // Current level and navigation (not saved).
    int Lang = 1;
    int ActualSlot = 0;
    std::u16string ActualWord = u"None";
    std::array<bool, 4> Availability{};
    int GlobalLevelDone = 0;
    bool DeZooMing = false;
    std::string ImageToZoom;
    std::vector<std::string> ActualImages;
    bool ratebonus = false;
    int RateNumber = 1;
    int BonusReminderType = 5;
    // Callback data of the last reminder whose stars were paid in this run, so that opening the
    // puzzle screen again while the app still reports that reminder pays nothing more.
    std::string LastReminderPaid;

    // Tuning values.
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

    // Settings of the build (assets/settings.xml and the level pack's manifest).
    int GameVer = 0;
    bool debugMode = false;
    int BeginStarsNumber = 0;
    float ZooMBase = 0;
    std::array<int, 4> NumberOfLevel{};
    std::string AndroidRateURL;
    // Every setting of the build, for the screens that need the others (zoom steps, ad units, pages).
    BuildSettings settings;
};

}  // namespace quorp
