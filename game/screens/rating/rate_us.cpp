/*
 * Turns a tap or a digit key into a stored rating, and acts on it only when the player confirms.
 * Start fills the pointers that the other methods read, so it has to run first. UpdateStars then
 * writes the zero-based RateNumber and sets Rated; RateTheapp reads both and either runs the
 * reminder or records the rating, pays a pending bonus and saves. ExitFromHere saves too, but
 * leaves progress.rated alone.
 */
#include "game/screens/rating/rate_us.h"

#include "game/model/game.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/sequence.h"
#include "engine/template.h"
#include "game/model/load_xml.h"
#include "game/model/star_count.h"
#include "game/save/load_sav.h"
#include "game/screens/message/message.h"
#include "game/ui/fade_in.h"
#include "game/ui/replace_all.h"
#include "services/services.h"

namespace quorp {

namespace {
constexpr int kReminderFlips = 5;
constexpr float kReminderFlipSeconds = 0.5f;
}  // namespace

void RateUs::Describe(Describer<RateUs>& d) {
    d.Value("StarOn", &RateUs::StarOn);
    d.Value("StarOff", &RateUs::StarOff);
    d.Field("ButtonStar", &RateUs::ButtonStar);
    d.Field("Message", &RateUs::Message);
    d.Field("TextRate", &RateUs::TextRate);
    d.Handler("UpdateStars", &RateUs::UpdateStars);
    d.Handler("RateTheapp", &RateUs::RateTheapp);
    d.Handler("ExitFromHere", &RateUs::ExitFromHere);
    d.State("Rated", &RateUs::Rated);
    d.State("RedText", &RateUs::RedText);
    d.State("StarsLit", &RateUs::starsLit);
    d.State("MessageVisible", &RateUs::messageVisible);
}

void RateUs::Start() {
    Data = &game();
    readXml = &game().texts;
    // Changed in memory here; this class writes it out when the dialog is rated or closed.
    Data->progress.LastRateDate = services().clock.LocalNow();
    SaveIt = &game().save;
    RedText = false;
    Rated = false;
    if (TextRate.size() != 3) throw PackagingError(element().templateName + ": TextRate needs 3 labels");
    TextRate[0]->text->text = Text("ratetextview");
    TextRate[1]->text->text = Text("ratebtn1");
    TextRate[2]->text->text = Text("ratebtn2");
    FirstUpdate();
    FadeInScreen(engine(), element(), *Data);
}

std::string RateUs::Text(const std::string& key) const {
    return readXml->ReadXmlText(key, Data->Lang);
}

bool RateUs::OnKey(const KeyPress& key) {
    // Before Start, Data and SaveIt are null, so keys are left unhandled.
    if (!started()) return false;
    switch (key.kind) {
        case KeyPress::Kind::Character: {
            // Digits become zero-based: '1' gives 0, '5' gives 4. With five stars '6' gives 5, is
            // out of range and is not consumed.
            const int star = static_cast<int>(key.character) - '1';
            if (star < 0 || star >= static_cast<int>(ButtonStar.size())) return false;
            UpdateStars(star);
            return true;
        }
        case KeyPress::Kind::Enter:
            RateTheapp();
            return true;
        case KeyPress::Kind::Escape:
            ExitFromHere();
            return true;
        default:
            return false;
    }
}

// The first star shows lit from the start, yet counts as no rating until a star is tapped.
void RateUs::FirstUpdate() {
    ButtonStar.at(0)->image->picture = StarOn;
}

void RateUs::UpdateStars(int StarNumber) {
    // A tap on the third star passes 2: pictures 0 to 2 light up and the rest go dark, so a lower
    // choice also undoes a higher one.
    for (std::size_t i = 0; i < ButtonStar.size(); ++i)
        ButtonStar[i]->image->picture = static_cast<int>(i) <= StarNumber ? StarOn : StarOff;
    Rated = true;
    Data->RateNumber = StarNumber;
}

void RateUs::RateTheapp() {
    if (!Rated) {
        services().analytics.RecordEvent("QP: Wrong Rate: ");
        // One reminder per dialog: a second sequence would flip the same label against the first.
        // The event above is recorded on each try.
        if (!RedText) {
            RedText = true;
            StartSequence(FlashText());
        }
        return;
    }
    // The third star or higher sends the player to the store page.
    if (Data->RateNumber >= 2) services().app.OpenUrl(Data->AndroidRateURL);
    Data->progress.FirstRate = true;
    Data->progress.rated = true;
    engine().Destroy(element());
    if (Data->ratebonus) {
        // Cleared before paying, so that one offer pays once.
        Data->ratebonus = false;
        GiveBonusRate();
    }
    services().analytics.RecordEvent("QP Rate :" + std::to_string(Data->RateNumber));
    // Saved last, so that the flags and the bonus stars are in the save.
    SaveIt->SaveGame(false);
}

Sequence RateUs::FlashText() {
    Element& message = *TextRate[0];
    message.text->text = Text("PlzRateUs");
    for (int flip = 0; flip < kReminderFlips; ++flip) {
        message.SetActive(!message.activeSelf());
        co_await WaitForSeconds{kReminderFlipSeconds};
    }
    // Five flips are an odd number: a label that starts visible ends hidden after 2.5 seconds, and
    // is shown again here.
    message.SetActive(true);
}

void RateUs::GiveBonusRate() {
    Element& dialog = engine().Instantiate(*Message, element().worldPosition(), element().worldRotation());
    quorp::Message* announcement = dialog.GetComponent<quorp::Message>();
    if (announcement == nullptr) throw PackagingError(Message->name() + ": no Message on its root");
    // Added before the text is built, so "%2$s" shows the total with the bonus included.
    Data->progress.GlobalStars = AddStars(Data->progress.GlobalStars, Data->rateBonusAmount);
    announcement->SetTexts(
        ReplaceAll(ReplaceAll(Text("numberoftocken"), "%1$s", std::to_string(Data->rateBonusAmount)), "%2$s",
                   std::to_string(Data->progress.GlobalStars)),
        Text("Retour"));
    if (onBonusPaid) onBonusPaid();
}

void RateUs::ExitFromHere() {
    Data->progress.FirstRate = true;
    // Renewed so that the date counts from closing, not opening.
    Data->progress.LastRateDate = services().clock.LocalNow();
    SaveIt->SaveGame(false);
    engine().Destroy(element());
}

std::string RateUs::starsLit() const {
    std::string lit;
    for (const Element* star : ButtonStar) lit += star->image->picture == StarOn ? '1' : '0';
    return lit;
}

// Follows the blinking of FlashText, and is false if there are no labels.
bool RateUs::messageVisible() const {
    return !TextRate.empty() && TextRate[0]->activeInHierarchy();
}

}  // namespace quorp
