#pragma once
// The game's model: the player's progress as the save file keeps it (one record, read and written by
// LoadSav), the level on show, the texts, the ads and the reminders of the run, and the rules' tables it
// inherits. The host makes it at every boot and the screens reach it as engine().game(); it knows nothing
// of elements or screens.
#include <array>
#include <string>
#include <vector>

#include "game/ads/ad_manager.h"
#include "game/model/build_settings.h"
#include "game/model/load_xml.h"
#include "game/model/rules.h"
#include "game/model/thumbnail_cache.h"
#include "game/reminders/notify_me.h"
#include "game/save/data_game.h"
#include "game/save/load_sav.h"

namespace quorp {

struct Services;

class Game : public Rules {
  public:
    // Reads the build's settings, the pack's manifest and the six text tables; a missing or broken
    // one is a packaging error.
    explicit Game(Services& services);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Progress and settings, saved as they stand: stars, solved counts, the board of every mode, the
    // options, the consent, the rating's state, the tutorial's steps, the zoom.
    DataGame progress;
    LoadSav save;
    LoadXml texts;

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

    // Settings of the build (assets/settings.xml and the level pack's manifest).
    int GameVer = 0;
    bool debugMode = false;
    int BeginStarsNumber = 0;
    float ZooMBase = 0;
    std::array<int, 4> NumberOfLevel{};
    std::string AndroidRateURL;
    // Every setting of the build, for the screens that need the others (zoom steps, ad units, pages).
    BuildSettings settings;

    // The run's ads and reminders; they read the consent, the settings and the texts above.
    AdManager ads;
    NotifyMe reminders;
    // The gallery's thumbnails, kept across its openings.
    ThumbnailCache thumbnails;
};

}  // namespace quorp
