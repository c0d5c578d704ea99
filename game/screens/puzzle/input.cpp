// Letter input: a tapped key sends its letter to the first empty slot, a tapped slot gives its
// letter back to the key it came from. The board changes at the tap; with animations on, the
// pictures catch up when the flips end.
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/template.h"
#include "game/model/game.h"
#include "game/model/letter_hint.h"
#include "game/model/special_characters.h"
#include "game/save/data_game.h"
#include "game/screens/flying_letter/movin_on.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/letter_picture_names.h"

namespace quorp {

namespace {
constexpr float kLetterFlightSpeed = 2;

bool HoldsLetter(char16_t c) {
    return c != u'_' && c != u'$' && c != u'*';
}
}  // namespace

void GamePlay::PressClav(int clav) {
    // Until the screen has started, the board on show is not this level's.
    if (!started() || clav < 0 || clav >= static_cast<int>(ClavButton.size())) return;
    std::u16string& keys = Clavtab();
    const auto k = static_cast<std::size_t>(clav);
    const char16_t c = keys.at(k);
    if (!HoldsLetter(c) || LockTouch || !CheckPlaceRep()) return;
    const int s = GivePlaceRep();
    if (s == DataGame::kNoLink) return;
    const auto slot = static_cast<std::size_t>(s);
    Reptab().at(slot) = c;
    PlaceReptab().at(slot) = clav;
    keys[k] = u'_';
    const std::string ress = SlotPicture(Data->Lang, c, c);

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
    AnimateObject(0, key.worldPosition(), rep.worldPosition(), kLetterFlightSpeed);
    StartSequence(TurnClavLetter(key.handle(), EmptyClavPicture(), s, ress, false));
}

void GamePlay::PressRep(int RepId) {
    if (!started() || RepId < 0 || RepId >= AnswerLength()) return;
    const auto slot = static_cast<std::size_t>(RepId);
    std::u16string& rep = Reptab();
    const char16_t c = rep.at(slot);
    if (!HoldsLetter(c) || LockTouch) return;
    const int k = PlaceReptab().at(slot);
    if (k < 0 || k >= static_cast<int>(ClavButton.size())) return;
    PlaceReptab()[slot] = DataGame::kNoLink;
    rep[slot] = u'_';
    // Always its own key, even when another free key shows the same letter.
    Clavtab().at(static_cast<std::size_t>(k)) = c;
    const std::string ress = KeyPicture(Data->Lang, c);

    Element& key = *ClavButton[static_cast<std::size_t>(k)];
    Element& slotElement = *RepButton[slot];
    if (!Data->progress.OptionAnim) {
        key.image->picture = ress;
        slotElement.image->picture = EmptyRepPicture();
        return;
    }
    SetTappable(slotElement, false);
    SetTappable(key, false);
    AnimateObject(1, slotElement.worldPosition(), key.worldPosition(), kLetterFlightSpeed);
    StartSequence(TurnClavLetter(slotElement.handle(), EmptyRepPicture(), k, ress, true));
}

bool GamePlay::CheckPlaceRep() const {
    return GivePlaceRep() != DataGame::kNoLink;
}

int GamePlay::GivePlaceRep() const {
    return FirstEmptySlot(Reptab(), AnswerLength());
}

void GamePlay::AnimateObject(int What, Vec2 StartPos, Vec2 EndPos, float Speed) {
    Element& flight = engine().Instantiate(*Blue, element().worldPosition(), element().worldRotation());
    MovinOn* mover = flight.child(0).child(0).GetComponent<MovinOn>();
    if (mover == nullptr) throw PackagingError(Blue->name() + ": the flying element has no MovinOn");
    mover->Launch(StartPos, EndPos, What, Speed);
}

}  // namespace quorp
