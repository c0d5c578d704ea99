#pragma once
// The tutorial, once in a player's life: every letter of the answer but the last is given, the
// rest of the puzzle screen is locked, and a hand points at the hint button, whose menu then offers
// only a free hint. Taking it ends the tutorial for good. It sits beside GamePlay on the screen's
// root.
#include <vector>

#include "engine/component.h"

namespace quorp {

class GamePlay;

class PuzzleTutorial : public Component {
  public:
    static void Describe(Describer<PuzzleTutorial>& d);

    const Template* HandTuto = nullptr;
    // The keys, slots and back button, locked while the hand points at the hint button.
    std::vector<Element*> WholeButton;

    void Awake() override;
    // Gathers the buttons the tutorial locks, once the screen has its keys and slots.
    void CollectWholeButton();
    void TutoStep0();
    void FinaliseTuto();
    bool handShown() const;
    // Whether the tutorial holds the keys, slots and back button, or this one of them.
    bool locked() const { return locked_; }
    bool Locks(const Element& button) const;

  private:
    // The hint button of the layout in use, as the hand looks for it.
    Element* HintButtonByTag() const;
    void LockWholeButton(bool locked);
    Sequence BobHand(ElementHandle picture);

    GamePlay* puzzle_ = nullptr;
    bool locked_ = false;
};

}  // namespace quorp
