/*
 * Moves the player's progress between the game and its save file, and decides what happens when
 * either direction fails. LoadGame runs first and ends in one of three ways: the decoded record is
 * taken over, new progress is started and written, or new progress is played in memory with the
 * file left alone. The last way sets keptFile_, which SaveGame checks before each write. Messages
 * for the player go through Tell, which holds one back until StartTelling supplies a way to show
 * it.
 */
#include "game/save/load_sav.h"

#include <utility>

#include "core/files.h"
#include "game/model/game.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "game/model/load_xml.h"
#include "game/save/data_game_codec.h"
#include "game/save/data_game_mend.h"
#include "game/save/save_file_check.h"
#include "services/file_services.h"
#include "services/services.h"

namespace quorp {

std::string LoadSav::SavePath() const {
    return services_.dataFolder.persistentDataPath() + "/Zorvalinthas.dat";
}

// Fields not set here, OptionAnim among them, keep the initial values DataGame gives them.
DataGame NewProgress(int GameVer, int BeginStarsNumber, float ZooMBase, bool AdsActive) {
    DataGame record;
    record.GameVersion = GameVer;
    record.GlobalStars = BeginStarsNumber;
    for (std::size_t mode = 0; mode < DataGame::kModes; ++mode) LayFreshBoard(record, mode);
    record.DisplayAds = AdsActive;
    record.OptionMusic = true;
    record.OptionSound = true;
    record.OptionVibs = true;
    record.GPDRStatue = true;
    record.LastRateDate = DateTime::MinValue;
    // The first picture starts at the base zoom, as every later one does.
    record.ActualZoom = ZooMBase;
    return record;
}

void LoadSav::SaveGame(bool NewSavedGame) {
    Game& game = game_;
    if (NewSavedGame)
        game.progress =
            NewProgress(game.GameVer, game.BeginStarsNumber, game.ZooMBase, game.settings.AdsActive);
    DataGame record = game.progress;  // as written: the model keeps what play made of it
    // Loaded progress may carry the version of another build; what is written bears the version of
    // the running game.
    record.GameVersion = game.GameVer;
    // Never write what the next load would have to change.
    for (const std::string& change : MendDataGame(record))
        services_.app.Log("Save written with a value brought into range: " + change);
    if (!keptFile_.empty()) {
        services_.app.Log("Save not written: the file " + keptFile_ + " is left as it was");
    } else {
        Result<std::vector<std::uint8_t>> bytes = EncodeDataGame(record);
        // A record that cannot be encoded takes the same path as a failed write, so both are
        // logged and told alike and the file is not touched.
        Status written = bytes ? WriteFileAtomically(SavePath(), *bytes) : Status(bytes.error());
        if (written) {
            saveFailureTold_ = false;
        } else {
            // The last good save stays in place; play goes on, and every save point tries again.
            services_.app.Log("Save failed: " + written.error().message);
            // Only the first failure in a row is shown. Fail, fail, succeed, fail tells the player
            // twice.
            if (!saveFailureTold_) Tell("SaveFailed");
            saveFailureTold_ = true;
        }
    }
    // This runs after a failed or skipped file write too, so the preferences follow the progress
    // of the session and not the content of the file.
    MirrorPreferences(record);
}

void LoadSav::StartTelling(std::function<void(const std::string& key)> tell) {
    tell_ = std::move(tell);
    // The exchange empties the notice before tell_ runs, so a second call of StartTelling does not
    // show it again.
    if (!waitingNotice_.empty()) tell_(std::exchange(waitingNotice_, std::string()));
}

void LoadSav::Tell(const std::string& key) {
    if (tell_) return tell_(key);
    // There is a single slot: a later message replaces one that is still waiting.
    waitingNotice_ = key;
}

void LoadSav::MirrorPreferences(const DataGame& record) const {
    Preferences& prefs = services_.preferences;
    prefs.SetInt("GlobalStarsz", record.GlobalStars);
    prefs.SetInt("Tuto", record.TutoStep[0] ? 1 : 0);
    // Only the count of the fourth mode, index 3, is mirrored.
    prefs.SetInt("TotalLevelDone", record.TotalLevelDone[3]);
    prefs.SetInt("AdNumber", record.AdNumber);
    prefs.SetInt("DisplayAds", record.DisplayAds ? 1 : 0);
    prefs.SetInt("Rated", record.rated ? 0 : 1);
    prefs.SetInt("Music", record.OptionMusic ? 1 : 0);
    prefs.SetInt("Sound", record.OptionSound ? 1 : 0);
    prefs.SetInt("Vibs", record.OptionVibs ? 1 : 0);
    prefs.SetInt("GDPR", record.GPDRStatue ? 1 : 0);
}

void LoadSav::StartNewProgress(const std::string& reason) {
    Result<std::string> aside = MoveAside(SavePath(), services_.clock.LocalNow());
    // The unusable file is still at SavePath here, and starting new progress the normal way would
    // overwrite it.
    if (!aside) {
        return PlayOnInMemory("Save unusable (" + reason +
                              ") and could not be set aside: " + aside.error().message);
    }
    services_.app.Log("Save set aside as " + *aside + ": " + reason);
    SaveGame(true);
}

void LoadSav::PlayOnInMemory(const std::string& why) {
    services_.app.Log(
        why + "; new progress is kept in memory only, the save and the preferences are not written over");
    // Both switches have to be set before SaveGame(true), which would otherwise write the new
    // progress to the save file and mirror it into the stored preferences.
    keptFile_ = SavePath();
    services_.preferences.KeepInMemory();
    SaveGame(true);
    Tell("LoadFailed");
}

void LoadSav::RemoveStrayTemporaryFiles() const {
    const std::string folder = services_.dataFolder.persistentDataPath();
    Result<std::vector<std::string>> removed =
        RemoveStrayTemporaries(folder, {"Zorvalinthas.dat", kPreferencesFileName});
    if (!removed) return services_.app.Log("Temporary files not cleared: " + removed.error().message);
    for (const std::string& name : *removed) services_.app.Log("Removed the temporary file " + name);
}

void LoadSav::LoadGame() {
    RemoveStrayTemporaryFiles();
    const std::string path = SavePath();
    Result<bool> exists = PathExists(path);
    // Not knowing whether a save exists must not count as having none: the branch below would
    // write new progress over a save that may be there.
    if (!exists) return PlayOnInMemory("Save cannot be read: " + exists.error().message);
    if (!*exists) {
        SaveGame(true);
        return;
    }
    Result<SaveBytes> bytes = ReadSaveBytes(path);
    if (!bytes) return PlayOnInMemory("Save cannot be read: " + bytes.error().message);
    Game& game = game_;
    Result<LoadedSave> loaded = JudgeSave(path, *bytes, {game.GameVer, game.NumberOfLevel, game.ZooMBase});
    // The file could be read but its content was rejected, so it is moved aside. A file that could
    // not be read, as above, stays where it is.
    if (!loaded) return StartNewProgress(loaded.error().message);
    for (const std::string& change : loaded->changes) services_.app.Log("Save " + path + ": " + change);
    // Repairs made while loading live in memory only; the file gets them at the next SaveGame.
    game.progress = std::move(loaded->record);
}

}  // namespace quorp
