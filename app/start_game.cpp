#include "app/start_game.h"

#include "platform/services.h"
#include "save/load_sav.h"
#include "state/game_data.h"
#include "state/special_characters.h"
#include "text/load_xml.h"

namespace quorp {

int LanguageIndexOf(std::string_view systemLanguage) {
    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
        if (systemLanguage == kLanguageCodes[i]) return static_cast<int>(i);
    }
    return 1;
}

void StartGame::Describe(Describer<StartGame>& d) {
    d.Field("MainMenu", &StartGame::MainMenu);
    d.Field("RGPD", &StartGame::RGPD);
}

void StartGame::Start() {
    LoadSav* save = element().GetComponent<LoadSav>();
    if (save == nullptr || GameData::instance == nullptr || LoadXml::instance == nullptr) {
        throw PackagingError(element().templateName +
                             ": StartGame needs GameData, LoadXml and, on its own element, LoadSav");
    }
    save->LoadGame();
    Data = GameData::instance;
    readXml = LoadXml::instance;
    services().app.SetTargetFrameRate(60);
    Lang();
    Preferences& prefs = services().preferences;
    if (prefs.GetInt("HasPlayed") != 0) {
        InstantiateMenuMain();
        return;
    }
    prefs.SetInt("HasPlayed", 1);
    if (Status flushed = prefs.Flush(); !flushed)
        services().app.Log("Preferences not saved: " + flushed.error().message);
    Launchconsent();
}

void StartGame::Lang() {
    // English unless the system speaks one of the game's languages; never saved.
    GameData::instance->Lang = LanguageIndexOf(services().app.SystemLanguage());
}

void StartGame::InstantiateMenuMain() {
    engine().Instantiate(*MainMenu, element().worldPosition());
}

void StartGame::Launchconsent() {
    engine().Instantiate(*RGPD, element().worldPosition());
}

}  // namespace quorp
