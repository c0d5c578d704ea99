#pragma once
// The options menu over the title screen: four switches (music, sound effects, vibration,
// animations), each saved the moment it is pressed, the privacy row that asks the consent to
// personalised ads again, and a button that closes the menu.
#include <array>
#include <string>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/element.h"

namespace quorp {

class Game;
class LoadSav;
class LoadXml;
class Title;

class Option : public Component {
  public:
    static void Describe(Describer<Option>& d);

    // In the order music, sound effects, vibration, animations.
    std::array<Element*, 4> OptionButton{};
    std::string SpriteOn;   // picture of a switch that is on
    std::string SpriteOff;  // picture of a switch that is off
    AudioSource* PlayinSound = nullptr;
    AudioClip Sound;  // the sample the sound-effects switch plays
    Element* TitleTxt = nullptr;
    Element* MusicTxt = nullptr;
    Element* SoundTxt = nullptr;
    Element* VibsTxt = nullptr;
    Element* AnimationTxt = nullptr;
    Element* PrivacyTxt = nullptr;
    Element* QuitTxt = nullptr;
    // The title screen under the menu, for its music; held weakly, since the menu may outlive it.
    ComponentHandle TitleMenu;
    const Template* RGPD = nullptr;  // the consent dialog

    void Awake() override;
    void Start() override;
    // Escape closes the menu, as its back button does.
    bool OnKey(const KeyPress& key) override;

    void UpdateUI();
    void Traduction();

    void Music();
    void Bruitage();
    void vibs();
    void Animations();
    // The consent dialog over the menu: an answer is saved at once and closes it back to the menu.
    void LaunchPrivacy();
    void DestroyMenu();

    // Whether switch i shows itself on: what the dump tells of the menu.
    template <int Switch>
    bool shownOn() const {
        return OptionButton[Switch]->image->picture == SpriteOn;
    }

  private:
    // The switches' settings, in the buttons' order.
    std::array<bool*, 4> Settings() const;
    // Inverts a setting, shows it and saves it at once.
    void Toggle(bool& setting);

    Game* Data = nullptr;
    LoadSav* SavGame = nullptr;
    LoadXml* readXml = nullptr;
};

}  // namespace quorp
