#pragma once
// Saving and loading the player's progress: the game's record is rewritten whole at every save
// point, and a few of its values are mirrored into the preferences.
#include <functional>
#include <string>

#include "engine/component.h"
#include "game/save/data_game.h"

namespace quorp {

class Game;
struct Services;

class LoadSav {
  public:
    LoadSav(Services& services, Game& game) : services_(services), game_(game) {}

    // Restores the saved progress into the game, bringing values out of range into range; starts
    // and writes new progress when there is no save, or one that does not decode (moved aside
    // first, never deleted). When the save or its folder cannot be read, or a bad save cannot be
    // moved aside, new progress is played in memory: neither the save nor the preferences are
    // written for the rest of the run. Temporary files of interrupted writes are cleared first.
    void LoadGame();
    // Writes the save file; NewSavedGame makes new progress first. The first failure after a
    // success is told to the player.
    void SaveGame(bool NewSavedGame = false);

    // Whether this run plays in memory only, its data folder left as it was found.
    bool PlaysInMemory() const { return !keptFile_.empty(); }
    // Messages to the player wait until the first screen is open and the language known: `tell`
    // shows the message of a text key; the one that waits is shown at once, any later one as it comes.
    void StartTelling(std::function<void(const std::string& key)> tell);

    // "<data folder>/Zorvalinthas.dat"
    std::string SavePath() const;

  private:
    void MirrorPreferences(const DataGame& record) const;
    void StartNewProgress(const std::string& reason);
    void PlayOnInMemory(const std::string& why);
    void RemoveStrayTemporaryFiles() const;
    void Tell(const std::string& key);

    Services& services_;
    Game& game_;
    // The save file left alone at start-up, which no save point may replace; empty when saving is on.
    std::string keptFile_;
    // A failed save has been told and no save has succeeded since.
    bool saveFailureTold_ = false;
    std::function<void(const std::string&)> tell_;
    std::string waitingNotice_;  // the text key of the message that waits for StartTelling
};

// The progress of a new player: the fresh board of every mode, the build's stars, zoom and ads, every
// option on but the animations, personalised ads until the player answers.
DataGame NewProgress(int GameVer, int BeginStarsNumber, float ZooMBase, bool AdsActive);

}  // namespace quorp
