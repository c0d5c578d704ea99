#include "game/screens/puzzle/game_play.h"

#include <algorithm>

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/sequence.h"
#include "engine/template.h"
#include "game/model/game.h"
#include "game/model/load_xml.h"
#include "game/model/typed_letters.h"
#include "game/save/data_game.h"
#include "game/save/load_sav.h"
#include "game/screens/flying_letter/movin_on.h"
#include "game/screens/message/message.h"
#include "game/screens/puzzle/beside.h"
#include "game/screens/puzzle/puzzle_header.h"
#include "game/screens/puzzle/puzzle_hints.h"
#include "game/screens/puzzle/puzzle_input.h"
#include "game/screens/puzzle/puzzle_win.h"
#include "game/screens/puzzle/tutorial.h"
#include "services/services.h"

namespace quorp {

void GamePlay::Describe(Describer<GamePlay>& d) {
    d.Field("Rep", &GamePlay::Rep);
    d.Field("Rep0", &GamePlay::Rep0);
    d.Field("RepButton", &GamePlay::RepButton);
    d.Field("ClavButton", &GamePlay::ClavButton);
    d.Field("Clav0", &GamePlay::Clav0);
    d.Field("ButtonUp", &GamePlay::ButtonUp);
    d.Field("RiddleOne", &GamePlay::RiddleOne);
    d.Field("HintCenter", &GamePlay::HintCenter);
    d.Field("HintBottom", &GamePlay::HintBottom);
    d.Field("Explaination", &GamePlay::Explaination);
    d.Field("NextLevel", &GamePlay::NextLevel);
    d.Field("RiddleFour", &GamePlay::RiddleFour);
    d.Field("info", &GamePlay::info);
    d.Field("Title", &GamePlay::Title);
    d.Field("Blue", &GamePlay::Blue);
    d.Field("ZoomImage", &GamePlay::ZoomImage);
    d.Field("Back", &GamePlay::Back);
    d.Field("Music", &GamePlay::Music);
    d.Field("Bruitages", &GamePlay::Bruitages);
    d.Field("PlayinMusic", &GamePlay::PlayinMusic);
    d.Field("SoundBruitage", &GamePlay::SoundBruitage);
    d.Handler("ZoomIn", &GamePlay::ZoomIn);
    d.Handler("LaunchBackBtn", &GamePlay::LaunchBackBtn);
    d.State("LockTouch", &GamePlay::LockTouch);
    d.State("MsgDisplay", &GamePlay::MsgDisplay);
    d.State("MusicSlot", &GamePlay::MusicSlot);
    DescribeRating(d);
    d.State("BonusCode", &GamePlay::BonusCode);
}

void GamePlay::Start() {
    Data = &game();
    readXml = &game().texts;
    SavGame = &game().save;
    if (Data == nullptr || readXml == nullptr || SavGame == nullptr)
        throw PackagingError(element().templateName + ": the puzzle screen needs Game, LoadXml and LoadSav");
    // The open puzzle screen pays the rewarded videos; none is paid once it has gone.
    Data->ads.OnVideoRewarded = WhileAlive([this](bool zoom) { hints().PayRewardedVideo(zoom); });
    for (std::size_t i = 0;; ++i) {
        Element* picture = element().FindDescendant("PictureButtons[" + std::to_string(i) + "]");
        if (picture == nullptr) break;
        PictureButtons.push_back(picture);
    }
    tutorial().CollectWholeButton();
    if (Data->progress.OptionAnim) {
        element().groupOpacity = 0;
        StartSequence(DisplayArea());
    }
    if (Data->ActualSlot == 3) NextLevelSpe();
    UpdateUI();
    if (Data->progress.OptionMusic) {
        randomiseSound();
        StartAudio();
    }
    CheckBonusReminder();
}

Sequence GamePlay::DisplayArea() {
    while (element().groupOpacity < 1) {
        element().groupOpacity = std::min(1.0f, element().groupOpacity + 0.03f);
        co_await WaitForSeconds{0.05f};
    }
}

void GamePlay::OnApplicationPause(bool paused) {
    if (!started()) return;  // no board on screen yet
    if (paused) {
        // Whatever happens to the app in the background, the board as the player left it is kept.
        SavGame->SaveGame(false);
    } else {
        CheckBonusReminder();
        services().notifications.CancelAll();
    }
}

bool GamePlay::OnKey(const KeyPress& key) {
    if (!started()) return false;
    switch (key.kind) {
        case KeyPress::Kind::Character:
            // While the tutorial locks the keys and slots, typing does not reach them either.
            if (!tutorial().locked()) {
                if (const std::optional<int> clav = KeyForTypedLetter(Clavtab(), key.character)) {
                    input().PressClav(*clav);
                    return true;
                }
            }
            // H opens the bonus menu; a key holding an H the answer may need takes it first.
            if (key.character == U'h' || key.character == U'H') return hints().OpenBonusMenuByKey();
            return false;
        case KeyPress::Kind::Backspace:
            if (tutorial().locked()) return false;
            if (const std::optional<int> slot = LastFilledSlot(Reptab(), AnswerLength())) {
                input().PressRep(*slot);
                return true;
            }
            return false;
        case KeyPress::Kind::Escape:
            // The next-level panel greys the back button and keeps the screen locked, but the level is
            // paid and saved by then: Escape still offers the way out there.
            if (NextLevel->activeInHierarchy()) {
                OpenQuitDialog();
                return true;
            }
            // Escape is the back button: it does what a tap on it would, and nothing while it takes none.
            if (ButtonUp.empty() || !ButtonUp[0]->activeInHierarchy() || !ButtonUp[0]->button ||
                !ButtonUp[0]->button->interactable)
                return false;
            LaunchBackBtn();
            return true;
        case KeyPress::Kind::Enter:
            // Enter leads on from the next-level panel, as its control does.
            if (!NextLevel->activeInHierarchy()) return false;
            win().NexlevelUp();
            return true;
        default:
            return false;
    }
}

Message& GamePlay::ShowMessage(const std::string& text, const std::string& button) {
    // One message dialog at a time: a message that comes while one shows (a second reminder's
    // gift) takes its place, and the open one keeps what closing it does. A notice of the game's own
    // stands apart.
    Message* open = MessageOnShow(engine());
    Message& message = open ? *open : InstantiateMessage(engine(), *info, element().worldPosition());
    message.SetTexts(text, button);
    return message;
}

Message& GamePlay::OpenInfo(const std::string& text, const std::string& button) {
    Message& message = ShowMessage(text, button);
    message.OnClose(std::string(closing::kPuzzleFree), WhileAlive([this] { MsgDisplay = false; }));
    return message;
}

void GamePlay::AnimateObject(int What, Vec2 StartPos, Vec2 EndPos, float Speed) {
    Element& flight = engine().Instantiate(*Blue, element().worldPosition(), element().worldRotation());
    MovinOn* mover = flight.child(0).child(0).GetComponent<MovinOn>();
    if (mover == nullptr) throw PackagingError(Blue->name() + ": the flying element has no MovinOn");
    mover->Launch(StartPos, EndPos, What, Speed);
}

void GamePlay::ResetAllClav() {
    Reptab().assign(10, u'*');
    Clavtab().assign(12, u'*');
    PlaceReptab().assign(DataGame::kAnswerSlots, DataGame::kNoLink);
}

std::u16string& GamePlay::Reptab() const {
    return Data->progress.RepTab.at(static_cast<std::size_t>(Data->ActualSlot));
}

std::u16string& GamePlay::Clavtab() const {
    return Data->progress.ClavTab.at(static_cast<std::size_t>(Data->ActualSlot));
}

std::vector<int>& GamePlay::PlaceReptab() const {
    return Data->progress.PlaceRepTab.at(static_cast<std::size_t>(Data->ActualSlot));
}

int GamePlay::AnswerLength() const {
    return static_cast<int>(std::min<std::size_t>(Data->ActualWord.size(), RepButton.size()));
}

void GamePlay::SetTappable(Element& element, bool tappable) const {
    if (!element.button) return;
    element.button->interactable = tappable && !tutorial().Locks(element);
}

PuzzleTutorial& GamePlay::tutorial() const {
    return Beside<PuzzleTutorial>(*this, "PuzzleTutorial", "GamePlay");
}

PuzzleHeader& GamePlay::header() const {
    return Beside<PuzzleHeader>(*this, "PuzzleHeader", "GamePlay");
}

PuzzleWin& GamePlay::win() const {
    return Beside<PuzzleWin>(*this, "PuzzleWin", "GamePlay");
}

PuzzleHints& GamePlay::hints() const {
    return Beside<PuzzleHints>(*this, "PuzzleHints", "GamePlay");
}

PuzzleInput& GamePlay::input() const {
    return Beside<PuzzleInput>(*this, "PuzzleInput", "GamePlay");
}

}  // namespace quorp
