#pragma once
// The one message dialog of the game: a text, a main button, and what closing it does, as its opener
// tells. In consent mode it asks whether ads may be personalised, with a refuse button and links to
// the privacy pages.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/element.h"
#include "engine/geometry.h"

namespace quorp {

class Game;
class LoadXml;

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

    // A notice of the game's own (a save that failed): no other message takes its place.
    bool Notice = false;

    void Awake() override;
    void Start() override;
    // Enter presses the main button; Escape too, as the dialog's back, except over the options'
    // consent, which it closes unanswered.
    bool OnKey(const KeyPress& key) override;

    // The message and the main button's label.
    void SetTexts(const std::string& text, const std::string& button);
    // What closing the dialog does, run in the order given once it has closed, whichever way it
    // closed. A message that takes over an open one adds its own closing to the one there; a
    // closing of the same name takes the earlier one's place.
    void OnClose(std::string name, std::function<void()> run);
    bool Closes(std::string_view name) const;
    // Closing it does nothing but close it.
    bool ClosesQuietly() const { return closings_.empty() && !RGPD; }

    enum class Unanswered { Waits, MayGoBack };
    // Consent mode with its texts: each answer is saved, then the dialog closes. Escape is no
    // answer: the first start's choice waits for one of its buttons, the options' goes back.
    void AskConsent(LoadXml& texts, Unanswered unanswered);
    bool asksConsent() const { return RGPD; }
    std::string text() const { return MessageText->text->text; }
    std::string button() const { return Bk->text->text; }

    void back();
    void NoRGPD();
    void LaunchPrivacyVexo();
    void LaunchPrivacyGoogle();
    void LaunchPrivacyAdcolony();
    void LaunchPrivacyAnalytics();

  private:
    // Saves the answer at once, so that it holds even if the app ends before the next save point,
    // marks the consent as answered, and has the ads follow it.
    void Answer(bool personalisedAds);
    // A plain message has neither the links nor the refuse button: the main button takes the links'
    // place and the panel, still centred, loses the room they took.
    void FitPlainMessage();
    void Close();
    // Labels the privacy link of that name in the player's language.
    void LabelLink(const char* label, const std::string& text);
    // The page in the player's language (menus/privacy_page.h).
    void OpenPrivacyPage(const std::string& page);

    struct Closing {
        std::string name;
        std::function<void()> run;
    };

    Game* Data = nullptr;
    bool RGPD = false;  // consent mode: the choice of personalised ads
    Unanswered unanswered_ = Unanswered::Waits;
    std::vector<Closing> closings_;
};

// The names of what closing a message does, as the dump tells them.
namespace closing {
inline constexpr std::string_view kToTitle = "TheEnd";              // leads to the title screen
inline constexpr std::string_view kGoodLetters = "GoodlettersMsg";  // clears the puzzle's feedback guards
inline constexpr std::string_view kPuzzleFree = "MsgDisplay";       // lets the puzzle show a message again
inline constexpr std::string_view kWaitingMessage = "AfterClose";   // opens a message that waited
}  // namespace closing

// Opens a message dialog from its template; a template without a Message on its root is a
// packaging error.
Message& InstantiateMessage(Engine& engine, const Template& dialog, Vec2 position);
// The game's message dialog, over everything open.
Message& InstantiateMessage(Engine& engine);
// Tells the player of their save (a text key: a save that failed, a folder that cannot be read) in
// the game's own notice: one at a time, a later one taking the place of one still open.
void OpenNotice(Engine& engine, const std::string& key);
// The message dialog on show (one not closing already) that another message may take over, or none:
// the game's own notices (a save that failed) stand apart.
Message* MessageOnShow(Engine& engine);
// The game's own notice on show, or none.
Message* NoticeOnShow(Engine& engine);

}  // namespace quorp
