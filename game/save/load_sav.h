#pragma once
// Saving and loading the player's progress: the whole DataGame record is rewritten at every save
// point, and a few values are mirrored into the preferences.
#include <string>

#include "engine/component.h"
#include "game/save/data_game.h"

namespace quorp {

class GameData;

class LoadSav : public Component {
  public:
    static void Describe(Describer<LoadSav>& d);
    static LoadSav* instance;

    const Template* Message = nullptr;  // the message dialog, for what the player must know of the save

    void Awake() override;
    void OnDestroy() override;
    ~LoadSav() override;

    // Restores the saved progress into GameData, bringing values out of range into range; starts
    // and writes new progress when there is no save, or one that does not decode (moved aside
    // first, never deleted). When the save or its folder cannot be read, or a bad save cannot be
    // moved aside, new progress is played in memory: neither the save nor the preferences are
    // written for the rest of the run. Temporary files of interrupted writes are cleared first.
    void LoadGame();
    // Writes the save file; NewSavedGame makes new progress first. The first failure after a
    // success is told to the player.
    void SaveGame(bool NewSavedGame);
    // Appends the fresh board of every mode to GameData's tables.
    void CreateNewtab();

    // Whether this run plays in memory only, its data folder left as it was found.
    bool PlaysInMemory() const { return !keptFile_.empty(); }
    // Messages to the player wait until the first screen is open and the language known: opens the
    // one that waits, and any later one at once.
    void StartTelling();

    // "<data folder>/Zorvalinthas.dat"
    std::string SavePath() const;

  private:
    GameData& Data() const;
    DataGame RecordFromGameData(bool NewSavedGame) const;
    void CopyIntoGameData(const DataGame& record) const;
    void MirrorPreferences(const DataGame& record) const;
    void StartNewProgress(const std::string& reason);
    void PlayOnInMemory(const std::string& why);
    void RemoveStrayTemporaryFiles() const;
    void Tell(const std::string& key);
    void OpenNotice(const std::string& key);

    // The save file left alone at start-up, which no save point may replace; empty when saving is on.
    std::string keptFile_;
    // A failed save has been told and no save has succeeded since.
    bool saveFailureTold_ = false;
    bool telling_ = false;
    std::string waitingNotice_;  // the text key of the message that waits for StartTelling
};

}  // namespace quorp
