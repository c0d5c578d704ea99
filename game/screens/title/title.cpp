/*
 * Builds the title screen's labels and buttons from the progress, and opens the other screens.
 * Awake takes the game's data; Start has UpdateUI work out the solved total and the open modes,
 * which are kept in Data, and LaunchGame reads them there when a button is pressed. The other
 * Launch methods open their template at this screen's position and leave this one standing, while
 * LaunchGame destroys it. Text looks up a label in the current language.
 */
#include "game/screens/title/title.h"

#include <sstream>

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/template.h"
#include "game/model/game.h"
#include "game/model/load_xml.h"
#include "game/model/mode_unlock.h"
#include "game/screens/message/message.h"
#include "game/ui/fade_in.h"
#include "game/ui/replace_all.h"
#include "services/services.h"

namespace quorp {

void Title::Describe(Describer<Title>& d) {
    d.Field("UiText", &Title::UiText);
    d.Field("BtnFnd", &Title::BtnFnd);
    d.Value("NotAvailable", &Title::NotAvailable);
    d.Field("Othergames", &Title::Othergames);
    d.Field("OtherGameA", &Title::OtherGameA);
    d.Value("OtherGameASprite", &Title::OtherGameASprite);
    d.Field("PlayinMusic", &Title::PlayinMusic);
    d.Field("TitleMusic", &Title::TitleMusic);
    d.Field("GamePlan", &Title::GamePlan);
    d.Field("Option", &Title::Option);
    d.Field("CredZ", &Title::CredZ);
    d.Field("Message", &Title::Message);
    d.Field("Gallery", &Title::Gallery);
    d.Field("GalleryText", &Title::GalleryText);
    d.Field("PackName", &Title::PackName);
    d.Handler("LaunchGame", &Title::LaunchGame);
    d.Handler("LaunchOptions", &Title::LaunchOptions);
    d.Handler("LaunchCredZ", &Title::LaunchCredZ);
    d.Handler("LaunchGallery", &Title::LaunchGallery);
    d.Handler("Quit", &Title::Quit);
    d.Handler("GoOtherGameA", &Title::GoOtherGameA);
    d.Handler("GoOtherGameB", &Title::GoOtherGameB);
    d.Handler("GoOtherGameC", &Title::GoOtherGameC);
    d.State("GlobalLevelDone", &Title::globalLevelDone);
    // State is given a getter without arguments, so each mode has its own instantiation of
    // availability.
    d.State("Availability[0]", &Title::availability<0>);
    d.State("Availability[1]", &Title::availability<1>);
    d.State("Availability[2]", &Title::availability<2>);
    d.State("Availability[3]", &Title::availability<3>);
}

void Title::Awake() {
    // Taken at creation, so that Start and the state getters find them set.
    Data = &game();
    readXml = &game().texts;
}

void Title::Start() {
    FadeInScreen(engine(), element(), *Data);
    UpdateUI();
    // Set even when music is off, so that a later StartMusic has a clip to play.
    PlayinMusic->SetClip(TitleMusic);
    if (Data->progress.OptionMusic) StartMusic();
    UpdateIcones();
    ShowPackName();
}

int Title::globalLevelDone() const {
    return Data->GlobalLevelDone;
}

std::string Title::Text(const std::string& key) const {
    return readXml->ReadXmlText(key, Data->Lang);
}

void Title::UpdateUI() {
    // Comes before UpdateStrip, which hands this total to ModeUnlocked.
    Data->GlobalLevelDone = SolvedLevels(Data->progress);
    for (int m = 0; m < 4; ++m) {
        // NumberOfLevel is one less than the count shown: 12 solved with NumberOfLevel 49 reads
        // "12/50". Only modes 1 and 2 get a name in front.
        const std::string progress = std::to_string(Data->progress.TotalLevelDone[m]) + "/" +
                                     std::to_string(Data->NumberOfLevel[m] + 1);
        std::string label = progress;
        if (m == 1) label = Text("lvlmedium") + " " + progress;
        if (m == 2) label = Text("lvlhard") + " " + progress;
        UiText[m]->text->text = label;
    }
    // The first mode has no condition, and UpdateStrip's first loop starts at 1.
    Data->Availability[0] = true;
    UpdateStrip();
}

void Title::UpdateStrip() {
    for (int m = 1; m < 4; ++m) {
        Data->Availability[m] = ModeUnlocked(*Data, Data->NumberOfLevel, m, Data->GlobalLevelDone);
        // A locked mode's button stays pressable: it tells what opens it.
        if (!Data->Availability[m]) BtnFnd[m]->image->picture = NotAvailable;
    }
    // Starts at 0, unlike the loop above: the first mode can be finished though it is never
    // locked.
    for (int m = 0; m < 4; ++m) {
        if (ModeFinished(Data->progress, Data->NumberOfLevel, m)) BtnFnd[m]->button->interactable = false;
    }
}

void Title::UpdateIcones() {
    Othergames->text->text = Text("OtherGames");
    GalleryText->text->text = Text("Gallery");
    std::istringstream names(OtherGameASprite);
    std::string name;
    // Reading with >> splits at spaces, so a picture name cannot hold one. Language 2 takes the
    // third name; with too few names the picture stays as it was.
    for (int i = 0; names >> name; ++i) {
        if (i == Data->Lang) OtherGameA->image->picture = name;
    }
}

void Title::ShowPackName() {
    const std::string& name = services().packagedFiles.otherPackName();
    PackName->text->text = name;
    PackName->SetActive(!name.empty());
}

void Title::LaunchGame(int Slot) {
    // Keeps the four-entry arrays in range, whatever number the button passes.
    if (Slot < 0 || Slot > 3) return;
    if (Data->Availability[Slot]) {
        // Stored before the puzzle screen is created, so the mode is known from that screen's
        // first call.
        Data->ActualSlot = Slot;
        engine().Instantiate(*GamePlan, element().worldPosition());
        engine().Destroy(element());
    } else if (!ModeUnlocked(*Data, Data->NumberOfLevel, Slot, Data->GlobalLevelDone)) {
        OpenFromTitle(*Message,
                      ReplaceAll(Text("unlockmode"), "%1$s",
                                 std::to_string(UnlockThreshold(*Data, Data->NumberOfLevel, Slot))));
    }
}

void Title::LaunchOptions() {
    engine().Instantiate(*Option, element().worldPosition());
}

void Title::LaunchCredZ() {
    OpenFromTitle(*CredZ, Text("gamecreditz") + "\n" + Text("prog1") + "\n" + Text("musiccredz") + " \n" +
                              Text("spethx"));
}

// Over the title screen, whose music plays on.
void Title::LaunchGallery() {
    engine().Instantiate(*Gallery, element().worldPosition());
}

void Title::OpenFromTitle(const Template& dialog, const std::string& text) {
    // The member Message hides the class of that name, hence quorp::. A template without the
    // component is reported as a packaging error, before the text is set.
    auto* message = engine().Instantiate(dialog, element().worldPosition()).GetComponent<quorp::Message>();
    if (message == nullptr) throw PackagingError(dialog.name() + ": no Message on its root");
    message->SetTexts(text, Text("Retour"));
}

void Title::Quit() {
    services().app.Quit();
}

void Title::GoOtherGameA() {
    services().app.OpenUrl(Data->settings.OtherGameA);
}
void Title::GoOtherGameB() {
    services().app.OpenUrl(Data->settings.OtherGameB);
}
void Title::GoOtherGameC() {
    services().app.OpenUrl(Data->settings.OtherGameC);
}

void Title::StartMusic() {
    PlayinMusic->Play();
}
void Title::StopMusic() {
    PlayinMusic->Stop();
}

}  // namespace quorp
