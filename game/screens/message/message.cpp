/*
 * Carries the message dialog from opening to closing. The opener instantiates it, gives it texts
 * or puts it in consent mode, and names what should follow in closings_; Start then fixes the
 * layout for that mode, so the mode must be set before it runs. The two answer buttons and the
 * keys lead to Close, which destroys the dialog and runs the closings. In consent mode an answer
 * passes through Answer first, which stores the choice and tells the ads.
 */
#include "game/screens/message/message.h"

#include <algorithm>
#include <utility>

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/template.h"
#include "game/ads/ad_manager.h"
#include "game/model/game.h"
#include "game/model/load_xml.h"
#include "game/save/load_sav.h"
#include "game/screens/message/privacy_page.h"
#include "game/ui/fade_in.h"
#include "services/services.h"

namespace quorp {

Message& InstantiateMessage(Engine& engine, const Template& dialog, Vec2 position) {
    auto* message = engine.Instantiate(dialog, position).GetComponent<Message>();
    if (message == nullptr) throw PackagingError(dialog.name() + ": no Message on its root");
    return *message;
}

Message& InstantiateMessage(Engine& engine) {
    auto* message = engine.Instantiate("Message").GetComponent<Message>();
    if (message == nullptr) throw PackagingError("Message: no Message on its root");
    return *message;
}

namespace {
Message* OpenMessage(Engine& engine, bool notice) {
    for (Element* screen : engine.screens()) {
        // A dialog on its way out must not be taken over: texts put in it would vanish with it.
        if (screen->destroyPending()) continue;
        if (Message* open = screen->GetComponent<Message>(); open && open->Notice == notice) return open;
    }
    return nullptr;
}
}  // namespace

Message* MessageOnShow(Engine& engine) {
    return OpenMessage(engine, false);
}

Message* NoticeOnShow(Engine& engine) {
    return OpenMessage(engine, true);
}

void OpenNotice(Engine& engine, const std::string& key) {
    Message* notice = NoticeOnShow(engine);
    if (notice == nullptr) {
        notice = &InstantiateMessage(engine);
        // Marked at once, so that MessageOnShow does not offer this dialog to another message.
        notice->Notice = true;
    }
    const Game& game = engine.game();
    // A notice already open only has its texts replaced; its closings stay.
    notice->SetTexts(game.texts.ReadXmlText(key, game.Lang), game.texts.ReadXmlText("Retour", game.Lang));
}

void Message::Describe(Describer<Message>& d) {
    d.Field("MessageText", &Message::MessageText);
    d.Field("Bk", &Message::Bk);
    d.Field("RGPD2", &Message::RGPD2);
    d.Field("Links", &Message::Links);
    d.Field("RGPDButton", &Message::RGPDButton);
    d.Field("Panel", &Message::Panel);
    d.Field("BkButton", &Message::BkButton);
    d.Handler("back", &Message::back);
    d.Handler("NoRGPD", &Message::NoRGPD);
    d.Handler("LaunchPrivacyVexo", &Message::LaunchPrivacyVexo);
    d.Handler("LaunchPrivacyGoogle", &Message::LaunchPrivacyGoogle);
    d.Handler("LaunchPrivacyAdcolony", &Message::LaunchPrivacyAdcolony);
    d.Handler("LaunchPrivacyAnalytics", &Message::LaunchPrivacyAnalytics);
    d.State("RGPD", &Message::RGPD);
}

void Message::Awake() {
    // Set here and not in Start because AskConsent reads Data right after the dialog is
    // instantiated.
    Data = &game();
}

void Message::Start() {
    FadeInScreen(engine(), element(), *Data);
    RGPDButton->SetActive(RGPD);
    Links->SetActive(RGPD);
    if (!RGPD) FitPlainMessage();
}

void Message::FitPlainMessage() {
    // With the links at y = -100 and the refuse button at -160, freed is 60: a panel 400 high
    // becomes 340. Being centred, it loses 30 at the top, so its children move down 30 to keep
    // their distance from the top edge.
    const float freed = Links->localPosition.y - RGPDButton->localPosition.y;
    BkButton->localPosition.y = Links->localPosition.y;
    Panel->size.y -= freed;
    for (const auto& child : Panel->children()) child->localPosition.y -= freed / 2;
}

bool Message::OnKey(const KeyPress& key) {
    if (key.kind != KeyPress::Kind::Enter && key.kind != KeyPress::Kind::Escape) return false;
    if (key.kind == KeyPress::Kind::Escape && RGPD) {
        // Escape is no answer to the consent: going back from the choice opened in the options
        // keeps the player's.
        if (unanswered_ == Unanswered::MayGoBack) Close();
        // Reported as handled even when the dialog stays open, waiting for a button.
        return true;
    }
    // Enter in consent mode lands here too and so counts as acceptance.
    back();
    return true;
}

void Message::SetTexts(const std::string& text, const std::string& button) {
    MessageText->text->text = text;
    Bk->text->text = button;
}

void Message::OnClose(std::string name, std::function<void()> run) {
    const auto same = std::find_if(closings_.begin(), closings_.end(),
                                   [&](const Closing& closing) { return closing.name == name; });
    // The replacement goes to the end, not to the old position: A, B and then a new A run as B, A.
    if (same != closings_.end()) closings_.erase(same);
    closings_.push_back({std::move(name), std::move(run)});
}

bool Message::Closes(std::string_view name) const {
    return std::any_of(closings_.begin(), closings_.end(),
                       [&](const Closing& closing) { return closing.name == name; });
}

void Message::AskConsent(LoadXml& texts, Unanswered unanswered) {
    RGPD = true;
    unanswered_ = unanswered;
    const auto text = [&](const char* key) { return texts.ReadXmlText(key, Data->Lang); };
    SetTexts(text("eu_consent_text") + " " + text("learn_more"), text("eu_consent_yes"));
    RGPD2->text->text = text("eu_consent_no");
    LabelLink("PrivacyVexoLabel", text("app_name"));
    LabelLink("PrivacyGoogleLabel", text("privacy_ads"));
    LabelLink("PrivacyAdcolonyLabel", text("privacy_gdpr"));
    LabelLink("PrivacyAnalyticsLabel", text("privacy_analytics"));
}

void Message::LabelLink(const char* label, const std::string& text) {
    Element* link = Links->FindDescendant(label);
    if (link == nullptr || !link->text)
        throw PackagingError(element().templateName + ": no text label " + label + " among the links");
    link->text->text = text;
}

void Message::back() {
    // In consent mode the main button is the yes button, so pressing it records acceptance before
    // closing.
    if (RGPD) Answer(true);
    Close();
}

void Message::NoRGPD() {
    Answer(false);
    Close();
}

void Message::Answer(bool personalisedAds) {
    // The choice goes into progress before SaveGame writes it and before ConsentKnown tells the
    // ads.
    Data->progress.GPDRStatue = personalisedAds;
    game().save.SaveGame(false);
    // Answered once, the consent is not asked again at the start; flushed at once, like the save.
    Preferences& prefs = services().preferences;
    prefs.SetInt("HasPlayed", 1);
    // A failed flush is only logged: the choice stands for this run and the dialog still closes.
    if (Status flushed = prefs.Flush(); !flushed)
        services().app.Log("Preferences not saved: " + flushed.error().message);
    Data->ads.ConsentKnown();
}

void Message::Close() {
    // Destroyed first, so that a closing that looks for an open message does not find this one
    // still on show.
    engine().Destroy(element());
    // The list is emptied before it runs: a second Close repeats nothing, and a closing that adds
    // another cannot disturb the loop.
    for (Closing& closing : std::exchange(closings_, {})) closing.run();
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
