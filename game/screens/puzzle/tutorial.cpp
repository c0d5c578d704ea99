// The tutorial, once in a player's life: every letter of the answer but the last is given, the
// rest of the screen is locked, and a hand points at the hint button, whose menu then offers only
// a free hint. Taking it ends the tutorial for good.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/model/game.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/sequence.h"
#include "game/model/load_xml.h"
#include "game/save/load_sav.h"
#include "game/screens/puzzle/game_play.h"

namespace quorp {

namespace {
constexpr int kSpecialMode = 3;
// The hand bobs gently towards the button.
constexpr float kBobHeight = 16;
constexpr float kBobsPerSecond = 0.9f;
}  // namespace

void GamePlay::TutoStep0() {
    ShowHintButton(true);
    // Started again, the level already holds its given letters.
    if (Reptab().at(0) != u'$') {
        for (int i = 0; i < AnswerLength() - 1; ++i) Bonus(true);
    }
    Element& hand = engine().Instantiate(*HandTuto, element().worldPosition());
    if (Element* button = HintButtonByTag()) {
        // The button's place on the screen, in the hand's frame: the button may sit in a bar of
        // its own, whose local place says nothing of where it is on the screen.
        const Vec2 at = button->worldPosition() - hand.worldPosition();
        hand.child(0).localPosition = {at.x, at.y - 0.25f * button->size.y};
    }
    LockWholeButton(true);
    Element& label = hand.child(0).child(1).child(0);
    if (label.text) label.text->text = readXml->ReadXmlText("BeginBonus", Data->Lang);
    StartSequence(BobHand(hand.child(0).child(0).handle()));
}

void GamePlay::FinaliseTuto() {
    LockWholeButton(false);
    if (Element* hand = engine().FindWithTag("Hand")) engine().Destroy(*hand);
    Data->progress.TutoStep[0] = true;
    SavGame->SaveGame(false);
}

Sequence GamePlay::BobHand(ElementHandle picture) {
    const Element* start = engine().Resolve(picture);
    if (start == nullptr) co_return;
    const Vec2 rest = start->localPosition;
    const double began = engine().time();
    while (Element* moving = engine().Resolve(picture)) {
        const auto phase =
            static_cast<float>((engine().time() - began) * kBobsPerSecond * 2 * std::numbers::pi);
        moving->localPosition = {rest.x, rest.y + kBobHeight * std::sin(phase)};
        co_await NextFrame{};
    }
}

Element* GamePlay::HintButtonByTag() const {
    const bool bottomBar = Data->ActualSlot == kSpecialMode && (Data->Mapping == 0 || Data->Mapping == 2);
    return engine().FindWithTag(bottomBar ? "SpeHinbtn" : "Hinbtn");
}

void GamePlay::CollectWholeButton() {
    WholeButton.clear();
    WholeButton.insert(WholeButton.end(), ClavButton.begin(), ClavButton.end());
    WholeButton.insert(WholeButton.end(), RepButton.begin(), RepButton.end());
    if (!ButtonUp.empty()) WholeButton.push_back(ButtonUp.front());  // the back button
}

void GamePlay::LockWholeButton(bool locked) {
    wholeButtonLocked_ = locked;
    for (Element* button : WholeButton) {
        if (button->button) button->button->interactable = !locked;
    }
}

bool GamePlay::handShown() const {
    const Element* hand = engine().FindWithTag("Hand");
    return hand != nullptr && !hand->destroyPending();
}

}  // namespace quorp
