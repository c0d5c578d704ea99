/*
 * Runs the options menu on the game's shared progress data. Awake gathers the game, its save and
 * texts and a handle to the title; Start paints the switches and labels. Each switch then goes
 * through Toggle, which flips the stored setting, redraws the buttons from the data and saves,
 * before the handler adds any effect of its own. The privacy row opens a Message in consent mode
 * over the menu.
 */
#include "game/screens/options/option.h"

#include "game/model/game.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "game/model/load_xml.h"
#include "game/save/load_sav.h"
#include "game/screens/message/message.h"
#include "game/screens/title/title.h"
#include "game/ui/fade_in.h"
#include "services/services.h"

namespace quorp {

void Option::Describe(Describer<Option>& d) {
    d.Field("OptionButton", &Option::OptionButton);
    d.Value("SpriteOn", &Option::SpriteOn);
    d.Value("SpriteOff", &Option::SpriteOff);
    d.Field("PlayinSound", &Option::PlayinSound);
    d.Field("Sound", &Option::Sound);
    d.Field("TitleTxt", &Option::TitleTxt);
    d.Field("MusicTxt", &Option::MusicTxt);
    d.Field("SoundTxt", &Option::SoundTxt);
    d.Field("VibsTxt", &Option::VibsTxt);
    d.Field("AnimationTxt", &Option::AnimationTxt);
    d.Field("PrivacyTxt", &Option::PrivacyTxt);
    d.Field("RGPD", &Option::RGPD);
    d.Field("QuitTxt", &Option::QuitTxt);
    d.Handler("Music", &Option::Music);
    d.Handler("Bruitage", &Option::Bruitage);
    d.Handler("vibs", &Option::vibs);
    d.Handler("Animations", &Option::Animations);
    d.Handler("LaunchPrivacy", &Option::LaunchPrivacy);
    d.Handler("DestroyMenu", &Option::DestroyMenu);
    // These read the picture shown, not the setting, so the dump tells what the player sees.
    d.State("OptionButton[0]", &Option::shownOn<0>);
    d.State("OptionButton[1]", &Option::shownOn<1>);
    d.State("OptionButton[2]", &Option::shownOn<2>);
    d.State("OptionButton[3]", &Option::shownOn<3>);
}

// Taken at creation, not at the first frame: a press that comes in the frame the menu opens
// already finds everything it needs.
void Option::Awake() {
    Data = &game();
    SavGame = &game().save;
    readXml = &game().texts;
    if (Data == nullptr || SavGame == nullptr || readXml == nullptr) {
        throw PackagingError(element().templateName + ": the options menu needs Game, LoadSav and LoadXml");
    }
    PlayinSound->SetClip(Sound);
    Element* title = engine().FindWithTag("Title");
    // Without a title screen the handle stays empty, and Music then only changes and saves the
    // setting.
    if (Title* menu = title ? title->GetComponent<Title>() : nullptr) TitleMenu = menu->handle();
}

void Option::Start() {
    FadeInScreen(engine(), element(), *Data);
    UpdateUI();
    Traduction();
}

bool Option::OnKey(const KeyPress& key) {
    if (key.kind != KeyPress::Kind::Escape) return false;
    DestroyMenu();
    return true;
}

std::array<bool*, 4> Option::Settings() const {
    // UpdateUI pairs settings and buttons by index, so 2 must be vibration in both arrays; a swap
    // would make a button show another switch's state.
    return {&Data->progress.OptionMusic, &Data->progress.OptionSound, &Data->progress.OptionVibs,
            &Data->progress.OptionAnim};
}

void Option::UpdateUI() {
    const std::array<bool*, 4> settings = Settings();
    for (std::size_t i = 0; i < OptionButton.size(); ++i) {
        OptionButton[i]->image->picture = *settings[i] ? SpriteOn : SpriteOff;
    }
}

void Option::Traduction() {
    const auto text = [this](const char* key) { return readXml->ReadXmlText(key, Data->Lang); };
    TitleTxt->text->text = text("option");
    MusicTxt->text->text = text("music");
    SoundTxt->text->text = text("bruitage");
    VibsTxt->text->text = text("vibration");
    AnimationTxt->text->text = text("Animate");
    PrivacyTxt->text->text = text("privacy");
    QuitTxt->text->text = text("Retour");
}

void Option::Toggle(bool& setting) {
    // Flipped first, since both calls below work from the new value.
    setting = !setting;
    UpdateUI();
    SavGame->SaveGame(false);
}

void Option::Music() {
    Toggle(Data->progress.OptionMusic);
    // Resolved at each press, because the title may be gone by now; the cast holds since Awake
    // took the handle from a Title.
    auto* title = static_cast<Title*>(engine().Resolve(TitleMenu));
    if (title == nullptr) return;
    // Read after Toggle, so this is the new state: a switch from off to on starts the music.
    if (Data->progress.OptionMusic)
        title->StartMusic();
    else
        title->StopMusic();
}

// The sample plays whatever the switch now says, so the player hears what was switched.
void Option::Bruitage() {
    Toggle(Data->progress.OptionSound);
    PlayinSound->Play();
}

// Like the sample sound: the player feels what was switched.
void Option::vibs() {
    Toggle(Data->progress.OptionVibs);
    services().audio.Vibrate();
}

void Option::Animations() {
    Toggle(Data->progress.OptionAnim);
}

void Option::LaunchPrivacy() {
    Message& consent = InstantiateMessage(engine(), *RGPD, element().worldPosition());
    // AskConsent must come before the dialog's Start, which lays it out by mode. MayGoBack lets
    // Escape close it with the earlier answer kept.
    consent.AskConsent(*readXml, Message::Unanswered::MayGoBack);
}

void Option::DestroyMenu() {
    // Nothing to save here: each switch was saved when pressed.
    engine().Destroy(element());
}

}  // namespace quorp
