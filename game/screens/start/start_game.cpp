#include "game/screens/start/start_game.h"

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "game/ads/ad_manager.h"
#include "game/model/game_data.h"
#include "game/model/load_xml.h"
#include "game/model/special_characters.h"
#include "game/save/load_sav.h"
#include "game/screens/message/message.h"
#include "services/services.h"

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
    if (save == nullptr || GameData::instance == nullptr || LoadXml::instance == nullptr ||
        AdManager::Instance == nullptr) {
        throw PackagingError(
            element().templateName +
            ": StartGame needs GameData, LoadXml, AdManager and, on its own element, LoadSav");
    }
    save->LoadGame();
    Data = GameData::instance;
    readXml = LoadXml::instance;
    services().app.SetTargetFrameRate(60);
    Lang();
    // "HasPlayed" is set when the consent dialog is answered: until then it opens at every start,
    // and no ad is asked for. A folder the game cannot read is a new player's, who has not answered
    // yet: asked again, and nothing is written for it.
    if (!save->PlaysInMemory() && services().preferences.GetInt("HasPlayed") != 0) {
        AdManager::Instance->ConsentKnown();
        InstantiateMenuMain();
    } else {
        Launchconsent();
    }
    save->StartTelling();
}

void StartGame::Lang() {
    // English unless the system speaks one of the game's languages; never saved.
    GameData::instance->Lang = LanguageIndexOf(services().app.SystemLanguage());
}

void StartGame::InstantiateMenuMain() {
    engine().Instantiate(*MainMenu, element().worldPosition());
}

void StartGame::Launchconsent() {
    Message& consent = InstantiateMessage(engine(), *RGPD, element().worldPosition());
    consent.TheEnd = true;
    consent.AskConsent(*readXml);
}

}  // namespace quorp
