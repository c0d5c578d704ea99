/*
 * Closing the dialog runs through back(), whose path the opener picks with the flags: with TheEnd
 * it goes to the title screen, saving a yes in consent mode or destroying the puzzle screen
 * otherwise; without TheEnd it only releases the puzzle screen underneath. NoRGPD is the second
 * way out and saves a no. Start reads RGPD to lay the dialog out, so the flags must be set before
 * it runs. The puzzle screen is found by its tag, and each use of it allows for its absence.
 */
#include "menus/message.h"

#include "menus/fade_in.h"
#include "menus/privacy_page.h"
#include "platform/services.h"
#include "puzzle/game_play.h"
#include "save/load_sav.h"
#include "state/game_data.h"

namespace quorp {

void Message::Describe(Describer<Message>& d) {
    d.Field("MessageText", &Message::MessageText);
    d.Field("Bk", &Message::Bk);
    d.Field("RGPD2", &Message::RGPD2);
    d.Field("Links", &Message::Links);
    d.Field("RGPDButton", &Message::RGPDButton);
    d.Field("Panel", &Message::Panel);
    d.Field("BkButton", &Message::BkButton);
    d.Field("Title", &Message::Title);
    d.Handler("back", &Message::back);
    d.Handler("NoRGPD", &Message::NoRGPD);
    d.Handler("LaunchPrivacyVexo", &Message::LaunchPrivacyVexo);
    d.Handler("LaunchPrivacyGoogle", &Message::LaunchPrivacyGoogle);
    d.Handler("LaunchPrivacyAdcolony", &Message::LaunchPrivacyAdcolony);
    d.Handler("LaunchPrivacyAnalytics", &Message::LaunchPrivacyAnalytics);
    d.State("TheEnd", &Message::TheEnd);
    d.State("FromTitle", &Message::FromTitle);
    d.State("RGPD", &Message::RGPD);
    d.State("GoodlettersMsg", &Message::GoodlettersMsg);
}

void Message::Awake() {
    Data = GameData::instance;
}

void Message::Start() {
    FadeInScreen(engine(), element(), *Data);
    RGPDButton->SetActive(RGPD);
    Links->SetActive(RGPD);
    if (!RGPD) FitPlainMessage();
}

// Works in heights relative to the panel's centre. With the links at -100 and the refuse button at
// -180, 80 is freed: the main button goes to -100 and the panel loses 80 of height, 40 at each
// edge.
void Message::FitPlainMessage() {
    const float freed = Links->localPosition.y - RGPDButton->localPosition.y;
    BkButton->localPosition.y = Links->localPosition.y;
    Panel->size.y -= freed;
    // The top edge came down by half the loss, so the contents follow it: the main button ends at
    // -140, as far from the new bottom edge as the refuse button was from the old one.
    for (const auto& child : Panel->children()) child->localPosition.y -= freed / 2;
}

bool Message::OnKey(const KeyPress& key) {
    if (key.kind != KeyPress::Kind::Enter && key.kind != KeyPress::Kind::Escape) return false;
    back();
    return true;
}

void Message::SetTexts(const std::string& text, const std::string& button) {
    MessageText->text->text = text;
    Bk->text->text = button;
}

void Message::back() {
    if (TheEnd) {
        if (RGPD) {
            Answer(true);
        } else if (Element* puzzle = engine().FindWithTag("GamePlay")) {
            engine().Destroy(*puzzle);
        }
        // Both cases end on a new title screen, placed where this dialog stands.
        OpenTitle();
    } else {
        ReleasePuzzle();
    }
    Close();
}

void Message::NoRGPD() {
    Answer(false);
    OpenTitle();
    Close();
}

void Message::Answer(bool personalisedAds) {
    Data->GDPR = personalisedAds;
    LoadSav::instance->SaveGame(false);
}

// Lets the puzzle screen under the dialog show a message again and, after the good-letters
// message, clear its feedback guards 0.7 s later. The puzzle screen's GamePlay (puzzle/game_play.h)
// joins at the merge; on the GamePlay of the screen tagged "GamePlay" this then calls:
//   if (!FromTitle) MsgDisplay = false;
//   if (GoodlettersMsg) InvokingReset();
void Message::ReleasePuzzle() {
    Element* screen = engine().FindWithTag("GamePlay");
    GamePlay* puzzle = screen ? screen->GetComponent<GamePlay>() : nullptr;
    if (!puzzle) return;
    if (!FromTitle) puzzle->MsgDisplay = false;
    if (GoodlettersMsg) puzzle->InvokingReset();
}

void Message::OpenTitle() {
    engine().Instantiate(*Title, element().worldPosition());
}

void Message::Close() {
    engine().Destroy(element());
}

void Message::OpenPrivacyPage(const std::string& page) {
    services().app.OpenUrl(PrivacyPageIn(page, Data->Lang, services().resources));
}

void Message::LaunchPrivacyVexo() {
    OpenPrivacyPage(Data->settings.PrivacyVexo);
}
void Message::LaunchPrivacyGoogle() {
    OpenPrivacyPage(Data->settings.PrivacyGoogle);
}
void Message::LaunchPrivacyAdcolony() {
    OpenPrivacyPage(Data->settings.PrivacyAdcolony);
}
void Message::LaunchPrivacyAnalytics() {
    OpenPrivacyPage(Data->settings.PrivacyAnalytics);
}

}  // namespace quorp
