// The flips of keys and slots: an element shrinks on one axis to nothing, shows its new picture,
// grows back (30 steps of SpeedTurnletters real seconds), then hands over to what comes next.
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/sequence.h"
#include "game/model/game.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/puzzle_input.h"
#include "game/screens/puzzle/puzzle_win.h"

namespace quorp {

namespace {
// From 1, the 15th step reaches -0.05, where the picture changes; 15 more lead back to 1.
constexpr float kFlipStep = 0.07f;
// The scale grows back in steps of 0.07 from -0.05, which lands on 1 only up to rounding.
constexpr float kWhole = 1 - 1e-4f;
}  // namespace

// Holds a handle and resolves it at every step, because the element may vanish during a wait. The
// loop then just ends and the awaiting sequence carries on, so callers must not take a finished
// flip as proof that the element still exists.
Sequence PuzzleInput::TurnOver(ElementHandle target, std::string picture, FlipAxis axis) {
    float step = -kFlipStep;
    bool turned = false;
    while (Element* e = engine().Resolve(target)) {
        float& flipped = axis == FlipAxis::Horizontal ? e->localScale.x : e->localScale.y;
        float& other = axis == FlipAxis::Horizontal ? e->localScale.y : e->localScale.x;
        if (turned) {
            // Reached one wait after the scale came back to about 1: sets it exactly, so rounding
            // does not build up over repeated flips.
            flipped = 1;
            co_return;
        }
        flipped += step;
        other = 1;
        if (flipped <= 0) {
            if (e->image) e->image->picture = picture;
            step = kFlipStep;
        }
        if (flipped >= kWhole) turned = true;
        co_await WaitForSecondsRealtime{game().SpeedTurnletters};
    }
}

Sequence PuzzleInput::TurnClavLetter(ElementHandle Touche, std::string NewSprite, int RepTouch,
                                     std::string ress, bool ClavTouch) {
    co_await TurnOver(Touche, NewSprite, FlipAxis::Vertical);
    // ClavTouch decides what RepTouch indexes: ClavButton when true, RepButton when false.
    if (ClavTouch) {
        StartSequence(TurnClavLetter(RepTouch, ress));
    } else {
        StartSequence(TurnRepLetter(RepTouch, ress));
    }
    // The follow-up flip is started, not awaited, so the first element need not wait for it to
    // become tappable.
    if (Element* touched = engine().Resolve(Touche)) play().SetTappable(*touched, true);
}

Sequence PuzzleInput::TurnClavLetter(int RepObject, std::string ress) {
    Element& key = *play().ClavButton.at(static_cast<std::size_t>(RepObject));
    co_await TurnOver(key.handle(), ress, FlipAxis::Vertical);
    play().SetTappable(key, true);
}

Sequence PuzzleInput::TurnRepLetter(int RepObject, std::string ress) {
    Element& slot = *play().RepButton.at(static_cast<std::size_t>(RepObject));
    co_await TurnOver(slot.handle(), ress, FlipAxis::Vertical);
    play().SetTappable(slot, true);
    Invoke(&PuzzleInput::Reset, 1);
    // Judged only after the flip, when the last letter is visible. ShakeRepLength tells whether
    // the row is full; Win keeps a solved row from being judged again.
    if (ShakeRepLength() && !play().win().Win) CheckWinSequence();
}

// Used when a hint moves a misplaced letter: RepObject is the slot being emptied, FRepObject the
// one that receives the letter afterwards.
Sequence PuzzleInput::TurnRepLetterHorizontally(int RepObject, std::string ress, int FRepObject,
                                                std::string Fress) {
    Element& slot = *play().RepButton.at(static_cast<std::size_t>(RepObject));
    co_await TurnOver(slot.handle(), ress, FlipAxis::Horizontal);
    play().SetTappable(slot, true);
    StartSequence(FinaliseDoubleLetters(FRepObject, Fress));
}

// Does not judge the row, since the move that leads here leaves another slot empty.
Sequence PuzzleInput::FinaliseDoubleLetters(int RepObject, std::string ress) {
    Element& slot = *play().RepButton.at(static_cast<std::size_t>(RepObject));
    co_await TurnOver(slot.handle(), ress, FlipAxis::Vertical);
}

}  // namespace quorp
