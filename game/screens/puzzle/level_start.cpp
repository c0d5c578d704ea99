// Level start: the header, the board of the current level (fresh or resumed, and won at once when
// it was saved full and right), the drawing of the answer row and keyboard, and the special mode's
// layout.
#include "engine/element.h"
#include "engine/engine.h"
#include "game/model/game.h"
#include "game/model/letters.h"
#include "game/model/load_xml.h"
#include "game/model/saved_board.h"
#include "game/save/data_game.h"
#include "game/screens/message/message.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/letter_picture_names.h"
#include "game/screens/puzzle/puzzle_header.h"
#include "game/screens/puzzle/puzzle_hints.h"
#include "game/screens/puzzle/puzzle_input.h"
#include "game/screens/puzzle/tutorial.h"
#include "services/services.h"

namespace quorp {

void GamePlay::UpdateUI() {
    const int m = Data->ActualSlot;
    const int done = Data->progress.TotalLevelDone[static_cast<std::size_t>(m)];
    if (Data->NumberOfLevel[static_cast<std::size_t>(m)] < done) {
        services().analytics.RecordEvent("QP: The End");
        // Closing it leaves the finished mode for the title screen.
        OpenInfo(readXml->ReadXmlText("nottheend", Data->Lang), readXml->ReadXmlText("Retour", Data->Lang))
            .OnClose(std::string(closing::kToTitle), [&engine = engine(), puzzle = element().handle(),
                                                      title = Title, at = element().worldPosition()] {
                if (Element* screen = engine.Resolve(puzzle)) engine.Destroy(*screen);
                engine.Instantiate(*title, at);
            });
        return;
    }
    header().ShowLevel(done + 1);
    StartLevel();
}

void GamePlay::StartLevel() {
    const int m = Data->ActualSlot;
    const int done = Data->progress.TotalLevelDone[static_cast<std::size_t>(m)];
    ColorChange();
    if (m == 3 && done <= 0) WhatToDo();
    Data->ActualWord =
        ToUtf16(readXml->ReadXmlText("lvl" + std::to_string(m) + std::to_string(done), Data->Lang));
    if (LvlImg == nullptr) LvlImg = engine().FindWithTag("ImgLvl");

    std::u16string& rep = Reptab();
    // A board laid for another answer (saved in another language, or before the pack changed) may
    // lack the letters of this one: the level is laid afresh.
    if (rep.at(0) != u'*' && !BoardCanSpell(rep, Clavtab(), PlaceReptab(), Data->ActualWord)) ResetAllClav();
    if (rep.at(0) == u'*') {
        // A level not set up yet: empty slots for the answer, a new keyboard; the other slots stay fresh.
        std::vector<int>& links = PlaceReptab();
        for (int i = 0; i < AnswerLength(); ++i) {
            rep[static_cast<std::size_t>(i)] = u'_';
            links.at(static_cast<std::size_t>(i)) = DataGame::kNoLink;
        }
        Clavtab() = CreateClav(Data->ActualWord, DataGame::kKeyboardKeys, services().chance.shared());
    }
    UpdateRep();
    UpdateClav();
    if (AnswerLength() > 0 && input().ShakeRepLength() && input().RowIsRight()) {
        // A right row saved before it was judged (the app went to the background while its last
        // letter turned over, then ended) wins now.
        input().CheckWinSequence();
        return;
    }
    if (!Data->progress.TutoStep[0] && !Data->progress.TutoStep[1] && done == Data->Launchtuto)
        tutorial().TutoStep0();
    hints().BtnIndManager();
    LockTouch = false;
}

void GamePlay::UpdateRep() {
    for (Element* slot : RepButton) slot->SetActive(true);
    const int n = AnswerLength();
    // Up to 8 letters the row sits centred; 9 or 10 fill the width from the left, shrinking to fit.
    Rep0->grid->expandAxis = n < 9 ? Axis::Vertical : Axis::Both;
    Rep0->grid->childAlignment = n < 9 ? ChildAlignment::MiddleCenter : ChildAlignment::MiddleLeft;
    const std::u16string& rep = Reptab();
    for (int i = 0; i < n; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        RepButton[slot]->image->picture = SlotPicture(Data->Lang, rep.at(slot), Data->ActualWord[slot]);
    }
    for (std::size_t i = static_cast<std::size_t>(n); i < RepButton.size(); ++i)
        RepButton[i]->SetActive(false);
}

void GamePlay::UpdateClav() {
    const std::u16string& clav = Clavtab();
    for (std::size_t k = 0; k < ClavButton.size() && k < clav.size(); ++k) {
        ClavButton[k]->image->picture = KeyPicture(Data->Lang, clav[k]);
    }
}

void GamePlay::ColorChange() {
    RiddleOne->image->color = Color{0, 0, 0, 1};
}

void GamePlay::WhatToDo() {
    // This game plays the zoom rules (Mapping 2); the other rule variants have no text here.
    const std::string text = Data->Mapping == 2 ? readXml->ReadXmlText("zoom", Data->Lang) : std::string();
    OpenInfo(text, readXml->ReadXmlText("Retour", Data->Lang));
}

void GamePlay::NextLevelSpe() {
    const bool bottom = Data->Mapping == 0 || Data->Mapping == 2;
    HintCenter->SetActive(!bottom);
    HintBottom->SetActive(bottom);
    Explaination->SetActive(false);
    NextLevel->SetActive(false);
    Clav0->SetActive(true);
    for (Element* button : ButtonUp) SetTappable(*button, true);
}

}  // namespace quorp
