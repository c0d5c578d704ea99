#pragma once
// The title screen: the four mode buttons with each mode's progress, which modes are open and
// which are finished, the puzzle screen in the chosen mode, the options menu, the credits, leaving
// the app, three other games, the title music and the name of the pack played when it is not the
// game's own.
#include <array>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "game/model/game.h"

namespace quorp {

class LoadXml;
class Message;

class Title : public Component {
  public:
    static void Describe(Describer<Title>& d);

    std::array<Element*, 4> UiText{};  // progress label of each mode
    std::array<Element*, 4> BtnFnd{};  // button of each mode
    std::string NotAvailable;          // picture put on a locked mode's button
    Element* Othergames = nullptr;
    Element* OtherGameA = nullptr;
    // Pictures of the first other-game button, one per language index, separated by spaces.
    std::string OtherGameASprite;
    AudioSource* PlayinMusic = nullptr;
    AudioClip TitleMusic;
    const Template* GamePlan = nullptr;  // the puzzle screen
    const Template* Option = nullptr;    // the options menu
    const Template* CredZ = nullptr;     // the credits: a message dialog
    const Template* Message = nullptr;   // the message dialog
    const Template* Gallery = nullptr;   // the solved levels' pictures
    Element* GalleryText = nullptr;      // the gallery button's label
    Element* PackName = nullptr;         // the name of a pack of the player's own, shown when one plays

    void Awake() override;
    void Start() override;

    void UpdateUI();
    void UpdateStrip();
    void UpdateIcones();
    void ShowPackName();

    void LaunchGame(int Slot);
    void LaunchOptions();
    void LaunchCredZ();
    void LaunchGallery();
    void Quit();
    void GoOtherGameA();
    void GoOtherGameB();
    void GoOtherGameC();
    void StartMusic();
    void StopMusic();

    // What the dump shows of the screen: the total of solved levels and which modes are open.
    int globalLevelDone() const;
    template <int Mode>
    bool availability() const {
        return Data->Availability[Mode];
    }

  private:
    std::string Text(const std::string& key) const;
    // Opens a dialog over the title screen whose closing touches nothing else.
    void OpenFromTitle(const Template& dialog, const std::string& text);

    Game* Data = nullptr;
    LoadXml* readXml = nullptr;
};

}  // namespace quorp
