#pragma once
// The puzzle screen's hints: the letter hint and the zoom-out hint with their price, the head start
// of a mode's first level, the hint button and the bonus menu it opens. It sits beside GamePlay on
// the screen's root, and is the screen's HintGiver: a rewarded video pays its hint here.
#include <string>

#include "engine/component.h"
#include "game/screens/bonus_menu/bonus_menu.h"

namespace quorp {

class Element;
class GamePlay;
class Template;

class PuzzleHints : public Component, public HintGiver {
  public:
    static void Describe(Describer<PuzzleHints>& d);

    Element* BtnInd = nullptr;     // the hint button under the keyboard, tagged "Hinbtn"
    Element* SpeBtnInd = nullptr;  // its twin of the special layout's bottom bar, tagged "SpeHinbtn"
    Element* HintPrice = nullptr;  // the price on each of them
    Element* SpeHintPrice = nullptr;
    const Template* Hints = nullptr;  // the bonus menu

    // The letter hint: one right letter into the leftmost empty slot; charged unless Free.
    void Bonus(bool Free) override;
    // The zoom-out hint: one step out; charged unless free.
    void LaunchDeZooM(bool free) override;
    bool Freeplace() const;
    int FreeplaceSlot() const;
    int ClavTouchSlotBonus(int EmptyRepSlot) const;
    int RepTouchBonus(int what) const;
    void PressClavBonus(int ClavTouch, int Slot);
    void PressRepBonus(int RepPlace, int EmptySPace);
    // The head start of a mode's first level, or the hint button on the later ones.
    void BtnIndManager();
    bool hintButtonShown() const;
    // Shows or hides the hint button and its special-layout twin together.
    void ShowHintButton(bool shown);

    // The bonus menu (bonus_menu_opening.cpp).
    // The hint button's handler: opens the menu unless a zoom-out runs or the screen is locked.
    void launchIndice();
    // The H key: the hint button's tap, when one shows and can be tapped.
    bool OpenBonusMenuByKey();
    // What the bonus menu's choices do here.
    BonusMenuHints MenuHints();

  private:
    GamePlay& play() const;
    // Takes a hint's price off the stars, counting the header down.
    void ChargeHint();
};

}  // namespace quorp
