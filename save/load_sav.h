#pragma once
// Saving and loading the player's progress: the whole DataGame record is rewritten at every save
// point, and a few values are mirrored into the preferences.
#include <string>

#include "platform/screens.h"
#include "save/data_game.h"

namespace quorp {

class GameData;

class LoadSav : public Component {
  public:
    static void Describe(Describer<LoadSav>& d);
    static LoadSav* instance;

    void Awake() override;
    void OnDestroy() override;
    ~LoadSav() override;

    // Restores the saved progress into GameData, or starts and writes new progress when there is no
    // usable save (a bad one is moved aside first, never deleted). A save that cannot be read, or
    // cannot be moved aside, is left alone: new progress is then played in memory and never
    // written over it. Temporary files of interrupted writes are cleared first.
    void LoadGame();
    // Writes the save file; NewSavedGame makes new progress first.
    void SaveGame(bool NewSavedGame);
    // Appends the fresh board of every mode to GameData's tables.
    void CreateNewtab();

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

    // The save file left alone at start-up, which no save point may replace; empty when saving is on.
    std::string keptFile_;
};

}  // namespace quorp
