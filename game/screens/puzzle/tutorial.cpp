/*
 * Locks the keys, slots and back button while a bobbing hand points at the hint button.
 * CollectWholeButton has to run before TutoStep0, because the lock walks the list it gathered and
 * an empty list locks nothing. TutoStep0 fills the row, places the hand and locks; FinaliseTuto
 * unlocks, removes the hand and saves the step as done. The hand is found again by its tag, since
 * no pointer to it is kept.
 */
#include "game/screens/puzzle/tutorial.h"

#include "engine/describe.h"
#include "engine/packaging_error.h"
#include "engine/template.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/element.h"
#include "engine/engine.h"
#include "engine/sequence.h"
#include "game/model/game.h"
#include "game/model/load_xml.h"
#include "game/save/load_sav.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/puzzle_hints.h"

namespace quorp {

namespace {
constexpr int kSpecialMode = 3;
// The hand bobs gently towards the button.
constexpr float kBobHeight = 16;
constexpr float kBobsPerSecond = 0.9f;
}  // namespace

void PuzzleTutorial::Describe(Describer<PuzzleTutorial>& d) {
    d.Field("HandTuto", &PuzzleTutorial::HandTuto);
    d.State("HandShown", &PuzzleTutorial::handShown);
}

void PuzzleTutorial::Awake() {
    puzzle_ = element().GetComponent<GamePlay>();
    if (puzzle_ == nullptr)
        throw PackagingError(element().templateName + ": the tutorial sits beside GamePlay");
}

void PuzzleTutorial::TutoStep0() {
    puzzle_->hints().ShowHintButton(true);
    // Started again, the level already holds its given letters.
    if (puzzle_->Reptab().at(0) != u'$') {
        // Each free hint fills the leftmost empty slot, so a five-letter answer gets four and only
        // its last slot stays open.
        for (int i = 0; i < puzzle_->AnswerLength() - 1; ++i) puzzle_->hints().Bonus(true);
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
    if (label.text) label.text->text = game().texts.ReadXmlText("BeginBonus", game().Lang);
    StartSequence(BobHand(hand.child(0).child(0).handle()));
}

void PuzzleTutorial::FinaliseTuto() {
    LockWholeButton(false);
    if (Element* hand = engine().FindWithTag("Hand")) engine().Destroy(*hand);
    // Set before the save, so that the saved game carries it.
    game().progress.TutoStep[0] = true;
    game().save.SaveGame(false);
}

// Works on a handle resolved anew each frame, so the loop ends by itself once the hand is
// destroyed. The height is computed from the resting place, not added up, so it can't drift: at
// 0.9 bobs a second the peak of 16 comes after about 0.28 seconds.
Sequence PuzzleTutorial::BobHand(ElementHandle picture) {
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

Element* PuzzleTutorial::HintButtonByTag() const {
    const Game& data = game();
    // In the special mode, Mapping 1 still uses the ordinary hint button.
    const bool bottomBar = data.ActualSlot == kSpecialMode && (data.Mapping == 0 || data.Mapping == 2);
    return engine().FindWithTag(bottomBar ? "SpeHinbtn" : "Hinbtn");
}

void PuzzleTutorial::CollectWholeButton() {
    WholeButton.clear();
    WholeButton.insert(WholeButton.end(), puzzle_->ClavButton.begin(), puzzle_->ClavButton.end());
    WholeButton.insert(WholeButton.end(), puzzle_->RepButton.begin(), puzzle_->RepButton.end());
    if (!puzzle_->ButtonUp.empty()) WholeButton.push_back(puzzle_->ButtonUp.front());  // the back button
}

// Unlocking makes every gathered button tappable, whatever its state was before the lock.
void PuzzleTutorial::LockWholeButton(bool locked) {
    locked_ = locked;
    for (Element* button : WholeButton) {
        if (button->button) button->button->interactable = !locked;
    }
}

bool PuzzleTutorial::handShown() const {
    const Element* hand = engine().FindWithTag("Hand");
    // A hand already marked for destruction counts as gone.
    return hand != nullptr && !hand->destroyPending();
}

bool PuzzleTutorial::Locks(const Element& button) const {
    // The list stays filled after the tutorial, so locked_ must be tested too.
    return locked_ && std::find(WholeButton.begin(), WholeButton.end(), &button) != WholeButton.end();
}

}  // namespace quorp
