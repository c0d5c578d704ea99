// The flips of keys and slots: an element shrinks on one axis to nothing, shows its new picture,
// grows back (30 steps of SpeedTurnletters real seconds), then hands over to what comes next.
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/sequence.h"
#include "game/model/game.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/puzzle_win.h"

namespace quorp {

namespace {
constexpr float kFlipStep = 0.07f;
// The scale grows back in steps of 0.07 from -0.05, which lands on 1 only up to rounding.
constexpr float kWhole = 1 - 1e-4f;
}  // namespace

Sequence GamePlay::TurnOver(ElementHandle target, std::string picture, FlipAxis axis) {
    float step = -kFlipStep;
    bool turned = false;
    while (Element* e = engine().Resolve(target)) {
        float& flipped = axis == FlipAxis::Horizontal ? e->localScale.x : e->localScale.y;
        float& other = axis == FlipAxis::Horizontal ? e->localScale.y : e->localScale.x;
        if (turned) {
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
        co_await WaitForSecondsRealtime{Data->SpeedTurnletters};
    }
}

Sequence GamePlay::TurnClavLetter(ElementHandle Touche, std::string NewSprite, int RepTouch, std::string ress,
                                  bool ClavTouch) {
    co_await TurnOver(Touche, NewSprite, FlipAxis::Vertical);
    if (ClavTouch) {
        StartSequence(TurnClavLetter(RepTouch, ress));
    } else {
        StartSequence(TurnRepLetter(RepTouch, ress));
    }
    if (Element* touched = engine().Resolve(Touche)) SetTappable(*touched, true);
}

Sequence GamePlay::TurnClavLetter(int RepObject, std::string ress) {
    Element& key = *ClavButton.at(static_cast<std::size_t>(RepObject));
    co_await TurnOver(key.handle(), ress, FlipAxis::Vertical);
    SetTappable(key, true);
}

Sequence GamePlay::TurnRepLetter(int RepObject, std::string ress) {
    Element& slot = *RepButton.at(static_cast<std::size_t>(RepObject));
    co_await TurnOver(slot.handle(), ress, FlipAxis::Vertical);
    SetTappable(slot, true);
    Invoke(&GamePlay::Reset, 1);
    if (ShakeRepLength() && !win().Win) CheckWinSequence();
}

Sequence GamePlay::TurnRepLetterHorizontally(int RepObject, std::string ress, int FRepObject,
                                             std::string Fress) {
    Element& slot = *RepButton.at(static_cast<std::size_t>(RepObject));
    co_await TurnOver(slot.handle(), ress, FlipAxis::Horizontal);
    SetTappable(slot, true);
    StartSequence(FinaliseDoubleLetters(FRepObject, Fress));
}

Sequence GamePlay::FinaliseDoubleLetters(int RepObject, std::string ress) {
    Element& slot = *RepButton.at(static_cast<std::size_t>(RepObject));
    co_await TurnOver(slot.handle(), ress, FlipAxis::Vertical);
}

}  // namespace quorp
