/*
 * Takes the game from launch to its first screen: Start loads the save, sets the language, then
 * opens either the main menu or the consent dialog. The language has to be set before the dialog
 * opens, since the dialog picks its texts by the index kept in the shared GameData. The HasPlayed
 * preference chooses between the two screens, unless the save plays in memory.
 */
#include "app/start_game.h"

#include "menus/message.h"
#include "platform/services.h"
#include "save/load_sav.h"
#include "state/game_data.h"
#include "state/special_characters.h"
#include "text/load_xml.h"

namespace quorp {

// The index is the position in kLanguageCodes. The match is exact, so a code in another form or
// case than the table's gives 1.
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
    // Filled before any screen is opened, because Launchconsent reads both pointers without a
    // check.
    Data = GameData::instance;
    readXml = LoadXml::instance;
    services().app.SetTargetFrameRate(60);
    Lang();
    Preferences& prefs = services().preferences;
    if (save->PlaysInMemory()) {
        // A folder the game cannot read is a new player's, who has not answered yet: asked
        // again, and nothing is written for it.
        Launchconsent();
    } else if (prefs.GetInt("HasPlayed") != 0) {
        InstantiateMenuMain();
    } else {
        // The flag is stored before the dialog opens and does not wait for an answer. A failed
        // flush is only logged, and the start goes on.
        prefs.SetInt("HasPlayed", 1);
        if (Status flushed = prefs.Flush(); !flushed)
            services().app.Log("Preferences not saved: " + flushed.error().message);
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
    auto* consent = engine().Instantiate(*RGPD, element().worldPosition()).GetComponent<Message>();
    if (consent == nullptr) throw PackagingError(RGPD->name() + ": no Message on its root");
    consent->TheEnd = true;
    consent->RGPD = true;
    const int lang = Data->Lang;
    consent->SetTexts(
        readXml->ReadXmlText("eu_consent_text", lang) + " " + readXml->ReadXmlText("learn_more", lang),
        readXml->ReadXmlText("eu_consent_yes", lang));
    // SetTexts takes the body and the accepting answer only, so the refusing answer is written
    // straight to its label.
    consent->RGPD2->text->text = readXml->ReadXmlText("eu_consent_no", lang);
}

}  // namespace quorp
