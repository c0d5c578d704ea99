// Hints: the letter hint puts one right letter into the leftmost empty slot and locks it there
// ("$"), taking it from a key or, when no key has it any more, from a slot where it stands wrong;
// the zoom-out hint shows a little more of the picture. Both cost the mode's price unless given.
// The first level of every mode starts with a few letters given and no hint button.
#include <algorithm>

#include "engine/element.h"
#include "engine/sequence.h"
#include "game/model/game.h"
#include "game/model/hint_price.h"
#include "game/model/letter_hint.h"
#include "game/model/load_xml.h"
#include "game/save/data_game.h"
#include "game/screens/flying_letter/movin_on.h"
#include "game/screens/message/message.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/imagelevel.h"
#include "game/screens/puzzle/letter_picture_names.h"
#include "game/screens/puzzle/puzzle_header.h"

namespace quorp {

namespace {
constexpr float kHintFlightSpeed = 2;
constexpr int kEnglish = 1;
// Letters given at the start of a mode's first level: English words are shorter.
constexpr int kHeadStartEnglish = 2;
constexpr int kHeadStartOther = 3;
}  // namespace

void GamePlay::Bonus(bool Free) {
    if (!Freeplace()) {
        OpenInfo(readXml->ReadXmlText("isFull", Data->Lang), readXml->ReadXmlText("Retour", Data->Lang));
        return;
    }
    const int empty = FreeplaceSlot();
    const int key = ClavTouchSlotBonus(empty);
    if (key != DataGame::kNoLink) {
        PressClavBonus(key, empty);
    } else {
        const int wrong = RepTouchBonus(empty);
        if (wrong == DataGame::kNoLink) return;
        PressRepBonus(wrong, empty);
    }
    if (!Free) ChargeHint();
}

void GamePlay::LaunchDeZooM(bool free) {
    Imagelevel* picture = LvlImg ? LvlImg->GetComponent<Imagelevel>() : nullptr;
    if (picture == nullptr || !picture->CheckDezoom()) {
        OpenInfo(readXml->ReadXmlText("isFull", Data->Lang), readXml->ReadXmlText("Retour", Data->Lang));
        return;
    }
    picture->DezoomHelp();
    if (!free) ChargeHint();
}

void GamePlay::ChargeHint() {
    const int goal = StarsAfterHint(*Data, Data->ActualSlot, Data->progress.GlobalStars);
    header().StarsUpAndDown(goal, 1, true, false);
    Data->progress.GlobalStars = goal;
}

bool GamePlay::Freeplace() const {
    return CheckPlaceRep();
}

int GamePlay::FreeplaceSlot() const {
    return GivePlaceRep();
}

int GamePlay::ClavTouchSlotBonus(int EmptyRepSlot) const {
    const std::u16string_view keys = std::u16string_view(Clavtab()).substr(0, ClavButton.size());
    return KeyGivingSlotLetter(keys, Data->ActualWord, EmptyRepSlot, AnswerLength());
}

int GamePlay::RepTouchBonus(int what) const {
    return SlotHoldingItMisplaced(Reptab(), Data->ActualWord, what, AnswerLength());
}

void GamePlay::PressClavBonus(int ClavTouch, int Slot) {
    if (ClavTouch < 0 || ClavTouch >= static_cast<int>(ClavButton.size())) return;
    if (Slot < 0 || Slot >= AnswerLength()) return;
    const auto k = static_cast<std::size_t>(ClavTouch);
    const auto slot = static_cast<std::size_t>(Slot);
    std::u16string& keys = Clavtab();
    const char16_t c = keys.at(k);
    if (c == u'_' || c == u'$') return;
    Reptab().at(slot) = u'$';
    PlaceReptab().at(slot) = ClavTouch;
    keys[k] = u'$';
    const std::string ress = SlotPicture(Data->Lang, u'$', c);

    Element& key = *ClavButton[k];
    Element& rep = *RepButton[slot];
    if (!Data->progress.OptionAnim) {
        key.image->picture = EmptyClavPicture();
        rep.image->picture = ress;
        if (ShakeRepLength()) CheckWinSequence();
        return;
    }
    SetTappable(key, false);
    SetTappable(rep, false);
    AnimateObject(MovinOn::kHinted, key.worldPosition(), rep.worldPosition(), kHintFlightSpeed);
    StartSequence(TurnClavLetter(key.handle(), EmptyClavPicture(), Slot, ress, false));
}

void GamePlay::PressRepBonus(int RepPlace, int EmptySPace) {
    if (RepPlace < 0 || RepPlace >= AnswerLength() || EmptySPace < 0 || EmptySPace >= AnswerLength()) return;
    const auto from = static_cast<std::size_t>(RepPlace);
    const auto to = static_cast<std::size_t>(EmptySPace);
    std::u16string& rep = Reptab();
    rep.at(to) = u'$';
    rep.at(from) = u'_';
    // The key that gave the moved letter is used up with it.
    std::vector<int>& links = PlaceReptab();
    const int key = links.at(from);
    if (key >= 0 && key < static_cast<int>(Clavtab().size())) Clavtab()[static_cast<std::size_t>(key)] = u'$';
    links[from] = DataGame::kNoLink;
    const std::string ress = SlotPicture(Data->Lang, u'$', Data->ActualWord[to]);
    const std::string emptied = SlotPicture(Data->Lang, u'_', u'_');

    Element& moved = *RepButton[from];
    Element& target = *RepButton[to];
    if (!Data->progress.OptionAnim) {
        target.image->picture = ress;
        moved.image->picture = emptied;
        return;
    }
    SetTappable(moved, false);
    AnimateObject(MovinOn::kHinted, moved.worldPosition(), target.worldPosition(), kHintFlightSpeed);
    StartSequence(TurnRepLetterHorizontally(RepPlace, emptied, EmptySPace, ress));
}

void GamePlay::BtnIndManager() {
    if (Data->progress.TotalLevelDone.at(static_cast<std::size_t>(Data->ActualSlot)) != 0) {
        ShowHintButton(true);
        return;
    }
    ShowHintButton(false);
    // A word no longer than the head start is filled, and solved, by it: no letter is asked of
    // the slots beyond it, which would open the full-row message over the win.
    const int given = std::min(Data->Lang == kEnglish ? kHeadStartEnglish : kHeadStartOther, AnswerLength());
    for (int i = 0; i < given; ++i) {
        // Slots given on an earlier start of this level are not given again.
        if (Reptab().at(static_cast<std::size_t>(i)) != u'$') Bonus(true);
    }
}

void GamePlay::ShowHintButton(bool shown) {
    BtnInd->SetActive(shown);
    SpeBtnInd->SetActive(shown);
    const int price = PriceOfHint(*Data, Data->ActualSlot);
    for (Element* label : {HintPrice, SpeHintPrice}) {
        if (label->text) label->text->text = std::to_string(price);
    }
}

bool GamePlay::hintButtonShown() const {
    return BtnInd != nullptr && BtnInd->activeSelf();
}

}  // namespace quorp
