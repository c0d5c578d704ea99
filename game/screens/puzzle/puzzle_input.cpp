// Letter input: a tapped key sends its letter to the first empty slot, a tapped slot gives its
// letter back to the key it came from. The board changes at the tap; with animations on, the
// pictures catch up when the flips end.
#include "game/screens/puzzle/puzzle_input.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/template.h"
#include "game/model/game.h"
#include "game/model/letter_hint.h"
#include "game/model/special_characters.h"
#include "game/save/data_game.h"
#include "game/screens/flying_letter/movin_on.h"
#include "game/screens/puzzle/beside.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/letter_picture_names.h"

namespace quorp {

namespace {
constexpr float kLetterFlightSpeed = 2;

bool HoldsLetter(char16_t c) {
    return c != u'_' && c != u'$' && c != u'*';
}
}  // namespace

void PuzzleInput::Describe(Describer<PuzzleInput>& d) {
    d.Handler("PressClav", &PuzzleInput::PressClav);
    d.Handler("PressRep", &PuzzleInput::PressRep);
    d.State("LaunchMessage", &PuzzleInput::LaunchMessage);
    d.State("RepBlinkin", &PuzzleInput::RepBlinkin);
    d.State("RepVibs", &PuzzleInput::RepVibs);
    d.State("Vibrating", &PuzzleInput::Vibrating);
}

GamePlay& PuzzleInput::play() const {
    return Beside<GamePlay>(*this, "GamePlay", "PuzzleInput");
}

void PuzzleInput::PressClav(int clav) {
    // Until the screen has started, the board on show is not this level's.
    if (!started() || clav < 0 || clav >= static_cast<int>(play().ClavButton.size())) return;
    std::u16string& keys = play().Clavtab();
    const auto k = static_cast<std::size_t>(clav);
    const char16_t c = keys.at(k);
    if (!HoldsLetter(c) || play().LockTouch || !CheckPlaceRep()) return;
    const int s = GivePlaceRep();
    if (s == DataGame::kNoLink) return;
    const auto slot = static_cast<std::size_t>(s);
    play().Reptab().at(slot) = c;
    play().PlaceReptab().at(slot) = clav;
    keys[k] = u'_';
    const std::string ress = SlotPicture(game().Lang, c, c);

    Element& key = *play().ClavButton[k];
    Element& rep = *play().RepButton[slot];
    if (!game().progress.OptionAnim) {
        key.image->picture = EmptyClavPicture();
        rep.image->picture = ress;
        if (ShakeRepLength()) CheckWinSequence();
        return;
    }
    play().SetTappable(key, false);
    play().SetTappable(rep, false);
    play().AnimateObject(0, key.worldPosition(), rep.worldPosition(), kLetterFlightSpeed);
    StartSequence(TurnClavLetter(key.handle(), EmptyClavPicture(), s, ress, false));
}

void PuzzleInput::PressRep(int RepId) {
    if (!started() || RepId < 0 || RepId >= play().AnswerLength()) return;
    const auto slot = static_cast<std::size_t>(RepId);
    std::u16string& rep = play().Reptab();
    const char16_t c = rep.at(slot);
    if (!HoldsLetter(c) || play().LockTouch) return;
    const int k = play().PlaceReptab().at(slot);
    if (k < 0 || k >= static_cast<int>(play().ClavButton.size())) return;
    play().PlaceReptab()[slot] = DataGame::kNoLink;
    rep[slot] = u'_';
    // Always its own key, even when another free key shows the same letter.
    play().Clavtab().at(static_cast<std::size_t>(k)) = c;
    const std::string ress = KeyPicture(game().Lang, c);

    Element& key = *play().ClavButton[static_cast<std::size_t>(k)];
    Element& slotElement = *play().RepButton[slot];
    if (!game().progress.OptionAnim) {
        key.image->picture = ress;
        slotElement.image->picture = EmptyRepPicture();
        return;
    }
    play().SetTappable(slotElement, false);
    play().SetTappable(key, false);
    play().AnimateObject(1, slotElement.worldPosition(), key.worldPosition(), kLetterFlightSpeed);
    StartSequence(TurnClavLetter(slotElement.handle(), EmptyRepPicture(), k, ress, true));
}

bool PuzzleInput::CheckPlaceRep() const {
    return GivePlaceRep() != DataGame::kNoLink;
}

int PuzzleInput::GivePlaceRep() const {
    return FirstEmptySlot(play().Reptab(), play().AnswerLength());
}

}  // namespace quorp
