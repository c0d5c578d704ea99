#pragma once
// The one message dialog of the game: a text, a main button, and flags that say what closing it
// does. In consent mode it asks whether ads may be personalised, with a refuse button and links to
// the privacy pages.
#include <string>

#include "platform/screens.h"

namespace quorp {

class GameData;

class Message : public Component {
  public:
    static void Describe(Describer<Message>& d);

    Element* MessageText = nullptr;
    Element* Bk = nullptr;     // label of the main button
    Element* RGPD2 = nullptr;  // label of the refuse button
    Element* Links = nullptr;  // the privacy links, consent mode only
    Element* RGPDButton = nullptr;
    Element* Panel = nullptr;     // holds everything below
    Element* BkButton = nullptr;  // the main button
    const Template* Title = nullptr;

    // Set by the opener before the dialog's first frame.
    bool TheEnd = false;  // closing leads to the title screen
    bool FromTitle = false;
    bool RGPD = false;  // consent mode
    bool GoodlettersMsg = false;
    // A notice of the game's own (a save that failed): no other message takes its place.
    bool Notice = false;

    void Awake() override;
    void Start() override;
    // Enter presses the main button; Escape too, as the dialog's back.
    bool OnKey(const KeyPress& key) override;

    // The message and the main button's label.
    void SetTexts(const std::string& text, const std::string& button);
    std::string text() const { return MessageText->text->text; }
    std::string button() const { return Bk->text->text; }

    void back();
    void NoRGPD();
    void LaunchPrivacyVexo();
    void LaunchPrivacyGoogle();
    void LaunchPrivacyAdcolony();
    void LaunchPrivacyAnalytics();

  private:
    // Saves the answer at once, so that it holds even if the app ends before the next save point.
    void Answer(bool personalisedAds);
    // A plain message has neither the links nor the refuse button: the main button takes the links'
    // place and the panel, still centred, loses the room they took.
    void FitPlainMessage();
    void OpenTitle();
    void ReleasePuzzle();
    void Close();
    // The page in the player's language (menus/privacy_page.h).
    void OpenPrivacyPage(const std::string& page);

    GameData* Data = nullptr;
};

}  // namespace quorp
