#pragma once
// Letter input on the puzzle screen: a tapped key sends its letter to the first empty slot of the
// answer row, a tapped slot gives it back; the flips of keys and slots, and the judgement of a full
// row with its shake, its blink and its message. Keys and slots are one flow: a tap changes both
// rows, its flips chain from the one to the other, and the row is judged when the slot's flip ends.
// It sits beside GamePlay on the screen's root; the board's elements are GamePlay's.
// Files: puzzle_input.cpp, flips.cpp, checking.cpp.
#include <string>

#include "engine/component.h"
#include "engine/handles.h"

namespace quorp {

class GamePlay;

class PuzzleInput : public Component {
  public:
    static void Describe(Describer<PuzzleInput>& d);

    // Guards of the row's feedback, cleared by Reset.
    bool LaunchMessage = false;
    bool RepBlinkin = false;
    bool RepVibs = false;
    bool Vibrating = false;
    float ShakeDuration = 0;
    float decreaseFactor = 1;

    // Letter input (puzzle_input.cpp).
    void PressClav(int clav);
    void PressRep(int RepId);
    bool CheckPlaceRep() const;
    int GivePlaceRep() const;

    // Flips of keys and slots (flips.cpp).
    Sequence TurnClavLetter(ElementHandle Touche, std::string NewSprite, int RepTouch, std::string ress,
                            bool ClavTouch);
    Sequence TurnClavLetter(int RepObject, std::string ress);
    Sequence TurnRepLetter(int RepObject, std::string ress);
    Sequence TurnRepLetterHorizontally(int RepObject, std::string ress, int FRepObject, std::string Fress);
    Sequence FinaliseDoubleLetters(int RepObject, std::string ress);

    // Judging a full row (checking.cpp).
    void CheckWinSequence();
    bool CheckWinState();
    // Every slot of the answer holds its letter or one a hint gave.
    bool RowIsRight() const;
    int NumberOfGoodLetter() const;
    bool CheckGoodLetters() const;
    // The good-letters message: its own text for English, one that minds the accents otherwise.
    std::string GoodLettersText() const;
    bool ShakeRepLength() const;
    Sequence ShakeIt();
    Sequence Blinkin(int How);
    void Reset();
    void InvokingReset();

  private:
    GamePlay& play() const;
    enum class FlipAxis { Horizontal, Vertical };
    // Turns an element over on one axis, showing `picture` when it is edge-on.
    Sequence TurnOver(ElementHandle target, std::string picture, FlipAxis axis);
};

}  // namespace quorp
