#include "game/save/load_sav.h"

#include <utility>

#include "core/files.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/single_instance.h"
#include "game/model/game_data.h"
#include "game/model/load_xml.h"
#include "game/save/data_game_codec.h"
#include "game/save/data_game_mend.h"
#include "game/save/save_file_check.h"
#include "game/screens/message/message.h"
#include "services/file_services.h"
#include "services/services.h"

namespace quorp {

LoadSav* LoadSav::instance = nullptr;

void LoadSav::Describe(Describer<LoadSav>& d) {
    d.Field("Message", &LoadSav::Message);
}

void LoadSav::Awake() {
    ClaimSingleInstance(this, instance);
}
void LoadSav::OnDestroy() {
    ReleaseSingleInstance(this, instance);
}
LoadSav::~LoadSav() {
    ReleaseSingleInstance(this, instance);
}

GameData& LoadSav::Data() const {
    return *GameData::instance;
}

std::string LoadSav::SavePath() const {
    return services().dataFolder.persistentDataPath() + "/Zorvalinthas.dat";
}

void LoadSav::CreateNewtab() {
    GameData& data = Data();
    for (std::size_t mode = 0; mode < data.TotalLevelDone.size(); ++mode) {
        data.GlobalReptab.emplace_back();
        data.GlobalPlaceReptab.emplace_back();
        for (int slot = 0; slot < DataGame::kAnswerSlots; ++slot) {
            data.GlobalReptab.back().push_back(u'*');
            data.GlobalPlaceReptab.back().push_back(DataGame::kNoLink);
        }
    }
    for (std::size_t mode = 0; mode < data.TotalLevelDone.size(); ++mode) {
        data.GlobalClavTab.emplace_back(DataGame::kKeyboardKeys, u'*');
    }
    // The first picture starts at the base zoom, as every later one does.
    data.ActualZoom = data.ZooMBase;
}

DataGame LoadSav::RecordFromGameData(bool NewSavedGame) const {
    GameData& data = Data();
    DataGame record;
    record.GameVersion = data.GameVer;
    if (NewSavedGame) {
        record.GlobalStars = data.BeginStarsNumber;
        data.ActualStars = data.BeginStarsNumber;
    } else {
        record.GlobalStars = data.ActualStars;
    }
    record.TotalLevelDone = data.TotalLevelDone;
    record.RepTab = data.GlobalReptab;
    record.ClavTab = data.GlobalClavTab;
    record.PlaceRepTab = data.GlobalPlaceReptab;
    record.PlaceClavTab = data.GlobalPlaceClavTab;
    record.AdNumber = data.AdCounter;
    record.DisplayAds = data.AdsActive;
    record.OptionMusic = data.Music;
    record.OptionSound = data.Sound;
    record.OptionVibs = data.Vibrate;
    record.OptionAnim = data.Animation[0];
    record.LastRateDate = data.Lastdate;
    record.FirstRate = data.FirstLaunchRate;
    record.rated = data.rate;
    record.GPDRStatue = data.GDPR;
    record.TutoStep = data.TutoStep;
    record.ActualZoom = data.ActualZoom;
    return record;
}

void LoadSav::SaveGame(bool NewSavedGame) {
    if (NewSavedGame) CreateNewtab();
    DataGame record = RecordFromGameData(NewSavedGame);
    // Never write what the next load would have to change.
    for (const std::string& change : MendDataGame(record))
        services().app.Log("Save written with a value brought into range: " + change);
    if (!keptFile_.empty()) {
        services().app.Log("Save not written: the file " + keptFile_ + " is left as it was");
    } else {
        Result<std::vector<std::uint8_t>> bytes = EncodeDataGame(record);
        Status written = bytes ? WriteFileAtomically(SavePath(), *bytes) : Status(bytes.error());
        if (written) {
            saveFailureTold_ = false;
        } else {
            // The last good save stays in place; play goes on, and every save point tries again.
            services().app.Log("Save failed: " + written.error().message);
            if (!saveFailureTold_) Tell("SaveFailed");
            saveFailureTold_ = true;
        }
    }
    MirrorPreferences(record);
}

void LoadSav::StartTelling() {
    telling_ = true;
    if (!waitingNotice_.empty()) OpenNotice(std::exchange(waitingNotice_, std::string()));
}

void LoadSav::Tell(const std::string& key) {
    if (telling_) return OpenNotice(key);
    waitingNotice_ = key;
}

void LoadSav::OpenNotice(const std::string& key) {
    if (Message == nullptr) throw PackagingError(element().templateName + ": LoadSav has no message dialog");
    // One notice at a time: a later one takes the place of one still open.
    quorp::Message* notice = NoticeOnShow(engine());
    if (notice == nullptr) {
        notice = &InstantiateMessage(engine(), *Message, element().worldPosition());
        notice->FromTitle = true;  // closing it touches no puzzle screen
        notice->Notice = true;
    }
    LoadXml& texts = *LoadXml::instance;
    const int lang = Data().Lang;
    notice->SetTexts(texts.ReadXmlText(key, lang), texts.ReadXmlText("Retour", lang));
}

void LoadSav::MirrorPreferences(const DataGame& record) const {
    Preferences& prefs = services().preferences;
    prefs.SetInt("GlobalStarsz", record.GlobalStars);
    prefs.SetInt("Tuto", record.TutoStep[0] ? 1 : 0);
    prefs.SetInt("TotalLevelDone", record.TotalLevelDone[3]);
    prefs.SetInt("AdNumber", record.AdNumber);
    prefs.SetInt("DisplayAds", record.DisplayAds ? 1 : 0);
    prefs.SetInt("Rated", record.rated ? 0 : 1);
    prefs.SetInt("Music", record.OptionMusic ? 1 : 0);
    prefs.SetInt("Sound", record.OptionSound ? 1 : 0);
    prefs.SetInt("Vibs", record.OptionVibs ? 1 : 0);
    prefs.SetInt("GDPR", record.GPDRStatue ? 1 : 0);
}

void LoadSav::CopyIntoGameData(const DataGame& record) const {
    GameData& data = Data();
    data.ActualStars = record.GlobalStars;
    data.TotalLevelDone = record.TotalLevelDone;
    data.GlobalReptab = record.RepTab;
    data.GlobalClavTab = record.ClavTab;
    data.GlobalPlaceReptab = record.PlaceRepTab;
    data.GlobalPlaceClavTab = record.PlaceClavTab;
    data.AdCounter = record.AdNumber;
    data.AdsActive = record.DisplayAds;
    data.Music = record.OptionMusic;
    data.Sound = record.OptionSound;
    data.Vibrate = record.OptionVibs;
    data.Animation[0] = record.OptionAnim;
    data.Lastdate = record.LastRateDate;
    data.FirstLaunchRate = record.FirstRate;
    data.rate = record.rated;
    data.GDPR = record.GPDRStatue;
    data.TutoStep = record.TutoStep;
    data.ActualZoom = record.ActualZoom;
}

void LoadSav::StartNewProgress(const std::string& reason) {
    Result<std::string> aside = MoveAside(SavePath(), services().clock.LocalNow());
    if (!aside) {
        return PlayOnInMemory("Save unusable (" + reason +
                              ") and could not be set aside: " + aside.error().message);
    }
    services().app.Log("Save set aside as " + *aside + ": " + reason);
    SaveGame(true);
}

void LoadSav::PlayOnInMemory(const std::string& why) {
    services().app.Log(
        why + "; new progress is kept in memory only, the save and the preferences are not written over");
    keptFile_ = SavePath();
    services().preferences.KeepInMemory();
    SaveGame(true);
    Tell("LoadFailed");
}

void LoadSav::RemoveStrayTemporaryFiles() const {
    const std::string folder = services().dataFolder.persistentDataPath();
    Result<std::vector<std::string>> removed =
        RemoveStrayTemporaries(folder, {"Zorvalinthas.dat", kPreferencesFileName});
    if (!removed) return services().app.Log("Temporary files not cleared: " + removed.error().message);
    for (const std::string& name : *removed) services().app.Log("Removed the temporary file " + name);
}

void LoadSav::LoadGame() {
    RemoveStrayTemporaryFiles();
    const std::string path = SavePath();
    Result<bool> exists = PathExists(path);
    if (!exists) return PlayOnInMemory("Save cannot be read: " + exists.error().message);
    if (!*exists) {
        SaveGame(true);
        return;
    }
    Result<SaveBytes> bytes = ReadSaveBytes(path);
    if (!bytes) return PlayOnInMemory("Save cannot be read: " + bytes.error().message);
    const GameData& data = Data();
    Result<LoadedSave> loaded = JudgeSave(path, *bytes, {data.GameVer, data.NumberOfLevel, data.ZooMBase});
    if (!loaded) return StartNewProgress(loaded.error().message);
    for (const std::string& change : loaded->changes) services().app.Log("Save " + path + ": " + change);
    CopyIntoGameData(loaded->record);
}

}  // namespace quorp
