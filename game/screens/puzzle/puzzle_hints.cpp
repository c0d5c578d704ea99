// Hints: the letter hint puts one right letter into the leftmost empty slot and locks it there
// ("$"), taking it from a key or, when no key has it any more, from a slot where it stands wrong;
// the zoom-out hint shows a little more of the picture. Both cost the mode's price unless given.
// The first level of every mode starts with a few letters given and no hint button.
#include <algorithm>

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/packaging_error.h"
#include "engine/sequence.h"
#include "game/model/game.h"
#include "game/model/hint_price.h"
#include "game/model/letter_hint.h"
#include "game/model/load_xml.h"
#include "game/save/data_game.h"
#include "game/screens/flying_letter/movin_on.h"
#include "game/screens/message/message.h"
#include "game/screens/puzzle/beside.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/imagelevel.h"
#include "game/screens/puzzle/letter_picture_names.h"
#include "game/screens/puzzle/puzzle_header.h"
#include "game/screens/puzzle/puzzle_hints.h"
#include "game/screens/puzzle/puzzle_input.h"

namespace quorp {

namespace {
constexpr float kHintFlightSpeed = 2;
constexpr int kEnglish = 1;
// Letters given at the start of a mode's first level: English words are shorter.
constexpr int kHeadStartEnglish = 2;
constexpr int kHeadStartOther = 3;
}  // namespace

void PuzzleHints::Describe(Describer<PuzzleHints>& d) {
    d.Field("BtnInd", &PuzzleHints::BtnInd);
    d.Field("SpeBtnInd", &PuzzleHints::SpeBtnInd);
    d.Field("HintPrice", &PuzzleHints::HintPrice);
    d.Field("SpeHintPrice", &PuzzleHints::SpeHintPrice);
    d.Field("Hints", &PuzzleHints::Hints);
    d.Handler("launchIndice", &PuzzleHints::launchIndice);
    d.State("BtnInd", &PuzzleHints::hintButtonShown);
}

GamePlay& PuzzleHints::play() const {
    return Beside<GamePlay>(*this, "GamePlay", "PuzzleHints");
}

void PuzzleHints::Bonus(bool Free) {
    if (!Freeplace()) {
        play().OpenInfo(game().texts.ReadXmlText("isFull", game().Lang),
                        game().texts.ReadXmlText("Retour", game().Lang));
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

void PuzzleHints::LaunchDeZooM(bool free) {
    Element* levelPicture = play().LvlImg;
    Imagelevel* picture = levelPicture ? levelPicture->GetComponent<Imagelevel>() : nullptr;
    if (picture == nullptr || !picture->CheckDezoom()) {
        play().OpenInfo(game().texts.ReadXmlText("isFull", game().Lang),
                        game().texts.ReadXmlText("Retour", game().Lang));
        return;
    }
    picture->DezoomHelp();
    if (!free) ChargeHint();
}

void PuzzleHints::ChargeHint() {
    const int goal = StarsAfterHint(game(), game().ActualSlot, game().progress.GlobalStars);
    play().header().StarsUpAndDown(goal, 1, true, false);
    game().progress.GlobalStars = goal;
}

bool PuzzleHints::Freeplace() const {
    return play().input().CheckPlaceRep();
}

int PuzzleHints::FreeplaceSlot() const {
    return play().input().GivePlaceRep();
}

int PuzzleHints::ClavTouchSlotBonus(int EmptyRepSlot) const {
    const std::u16string_view keys =
        std::u16string_view(play().Clavtab()).substr(0, play().ClavButton.size());
    return KeyGivingSlotLetter(keys, game().ActualWord, EmptyRepSlot, play().AnswerLength());
}

int PuzzleHints::RepTouchBonus(int what) const {
    return SlotHoldingItMisplaced(play().Reptab(), game().ActualWord, what, play().AnswerLength());
}

void PuzzleHints::PressClavBonus(int ClavTouch, int Slot) {
    GamePlay& screen = play();
    if (ClavTouch < 0 || ClavTouch >= static_cast<int>(screen.ClavButton.size())) return;
    if (Slot < 0 || Slot >= screen.AnswerLength()) return;
    const auto k = static_cast<std::size_t>(ClavTouch);
    const auto slot = static_cast<std::size_t>(Slot);
    std::u16string& keys = screen.Clavtab();
    const char16_t c = keys.at(k);
    if (c == u'_' || c == u'$') return;
    screen.Reptab().at(slot) = u'$';
    screen.PlaceReptab().at(slot) = ClavTouch;
    keys[k] = u'$';
    const std::string ress = SlotPicture(game().Lang, u'$', c);

    Element& key = *screen.ClavButton[k];
    Element& rep = *screen.RepButton[slot];
    if (!game().progress.OptionAnim) {
        key.image->picture = EmptyClavPicture();
        rep.image->picture = ress;
        if (screen.input().ShakeRepLength()) screen.input().CheckWinSequence();
        return;
    }
    screen.SetTappable(key, false);
    screen.SetTappable(rep, false);
    screen.AnimateObject(MovinOn::kHinted, key.worldPosition(), rep.worldPosition(), kHintFlightSpeed);
    screen.input().StartSequence(
        screen.input().TurnClavLetter(key.handle(), EmptyClavPicture(), Slot, ress, false));
}

void PuzzleHints::PressRepBonus(int RepPlace, int EmptySPace) {
    GamePlay& screen = play();
    if (RepPlace < 0 || RepPlace >= screen.AnswerLength() || EmptySPace < 0 ||
        EmptySPace >= screen.AnswerLength())
        return;
    const auto from = static_cast<std::size_t>(RepPlace);
    const auto to = static_cast<std::size_t>(EmptySPace);
    std::u16string& rep = screen.Reptab();
    rep.at(to) = u'$';
    rep.at(from) = u'_';
    // The key that gave the moved letter is used up with it.
    std::vector<int>& links = screen.PlaceReptab();
    const int key = links.at(from);
    if (key >= 0 && key < static_cast<int>(screen.Clavtab().size()))
        screen.Clavtab()[static_cast<std::size_t>(key)] = u'$';
    links[from] = DataGame::kNoLink;
    const std::string ress = SlotPicture(game().Lang, u'$', game().ActualWord[to]);
    const std::string emptied = SlotPicture(game().Lang, u'_', u'_');

    Element& moved = *screen.RepButton[from];
    Element& target = *screen.RepButton[to];
    if (!game().progress.OptionAnim) {
        target.image->picture = ress;
        moved.image->picture = emptied;
        return;
    }
    screen.SetTappable(moved, false);
    screen.AnimateObject(MovinOn::kHinted, moved.worldPosition(), target.worldPosition(), kHintFlightSpeed);
    screen.input().StartSequence(
        screen.input().TurnRepLetterHorizontally(RepPlace, emptied, EmptySPace, ress));
}

void PuzzleHints::BtnIndManager() {
    GamePlay& screen = play();
    if (game().progress.TotalLevelDone.at(static_cast<std::size_t>(game().ActualSlot)) != 0) {
        ShowHintButton(true);
        return;
    }
    ShowHintButton(false);
    // A word no longer than the head start is filled, and solved, by it: no letter is asked of
    // the slots beyond it, which would open the full-row message over the win.
    const int given =
        std::min(game().Lang == kEnglish ? kHeadStartEnglish : kHeadStartOther, screen.AnswerLength());
    for (int i = 0; i < given; ++i) {
        // Slots given on an earlier start of this level are not given again.
        if (screen.Reptab().at(static_cast<std::size_t>(i)) != u'$') Bonus(true);
    }
}

void PuzzleHints::ShowHintButton(bool shown) {
    BtnInd->SetActive(shown);
    SpeBtnInd->SetActive(shown);
    const int price = PriceOfHint(game(), game().ActualSlot);
    for (Element* label : {HintPrice, SpeHintPrice}) {
        if (label->text) label->text->text = std::to_string(price);
    }
}

bool PuzzleHints::hintButtonShown() const {
    return BtnInd != nullptr && BtnInd->activeSelf();
}

}  // namespace quorp
