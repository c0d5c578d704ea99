#pragma once
// The first screen's start-up: load the save, ask for 60 frames per second, take the language from
// the system, then open the title screen, or the consent dialog on the very first start.
#include <string_view>

#include "engine/component.h"

namespace quorp {

class GameData;
class LoadXml;

// The language index of a system language code: fr 0, en 1, de 2, es 3, it 4, pt 5, anything else 1.
int LanguageIndexOf(std::string_view systemLanguage);

class StartGame : public Component {
  public:
    static void Describe(Describer<StartGame>& d);

    const Template* MainMenu = nullptr;  // the title screen
    const Template* RGPD = nullptr;      // the consent dialog

    void Start() override;
    void Lang();
    void InstantiateMenuMain();
    void Launchconsent();

  private:
    GameData* Data = nullptr;
    LoadXml* readXml = nullptr;
};

}  // namespace quorp
