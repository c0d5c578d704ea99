/*
 * Opens the bonus menu over the puzzle screen and ties it to the hints behind it. launchIndice
 * creates the menu, hands it the callbacks built by MenuHints, then fills in its texts in the
 * current language, the price and the star count. What the player picks comes back through those
 * callbacks, which do nothing once the component they serve has gone. The H key takes the same
 * path, provided a hint button could be tapped.
 */
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/template.h"
#include "game/model/game.h"
#include "game/model/hint_price.h"
#include "game/model/load_xml.h"
#include "game/save/load_sav.h"
#include "game/screens/bonus_menu/bonus_menu.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/puzzle_hints.h"
#include "game/screens/puzzle/tutorial.h"
#include "game/ui/replace_all.h"

namespace quorp {

void PuzzleHints::launchIndice() {
    // A right answer row sets LockTouch, so the menu cannot open over a win.
    if (game().DeZooMing || play().LockTouch) return;
    Element& menu = engine().Instantiate(*Hints, element().worldPosition());
    quorp::Bonus* bonus = menu.GetComponent<quorp::Bonus>();
    if (bonus == nullptr) throw PackagingError(Hints->name() + ": the bonus menu has no Bonus component");
    bonus->hints = MenuHints();
    auto text = [this](const std::string& key) { return game().texts.ReadXmlText(key, game().Lang); };
    const int mode = game().ActualSlot;
    // Must be tested before TutoStep[1] is set below, or the tutorial would never show. The level
    // count must match exactly: with Launchtuto at 1, a first opening after two finished levels
    // shows no tutorial.
    if (!game().progress.TutoStep[1] && !game().progress.TutoStep[0] &&
        game().progress.TotalLevelDone.at(static_cast<std::size_t>(mode)) == game().Launchtuto) {
        bonus->Tuto = true;
        bonus->TutoTxt = text("TutoZoom");
        bonus->TutoTxt0 = text("Reveal");
    }
    // The first opening ever is recorded at once: from then on the tutorial never starts.
    if (!game().progress.TutoStep[1]) {
        game().progress.TutoStep[1] = true;
        game().save.SaveGame(false);
    }
    // Read once, so that both labels and BonusCost agree: at a price of 5, "%1$s" becomes "5" in
    // each text.
    const int price = PriceOfHint(game(), mode);
    const std::string priceText = std::to_string(price);
    bonus->Head->text->text = text("bonusConfirm");
    bonus->Vids->text->text = text("Usefreevids");
    bonus->Star->text->text = ReplaceAll(text("owntokens"), "%1$s", priceText);
    bonus->NoVids = text("nobonusvidsLoaded");
    bonus->Btndezoom = ReplaceAll(text("Btndezoom"), "%1$s", priceText);
    bonus->Rewarddezoom = text("Rewarddezoom");
    bonus->back->text->text = text("Retour");
    bonus->Nobonus = text("nothing");
    bonus->ActualStars = game().progress.GlobalStars;
    bonus->BonusCost = price;
    bonus->VideoAvailability = false;
}

BonusMenuHints PuzzleHints::MenuHints() {
    // The menu closes over this screen, which it covers: its choices come back here while it lives.
    return {
        .giveLetter = WhileAlive([this](bool free) { Bonus(free); }),
        .zoomOut = WhileAlive([this](bool free) { LaunchDeZooM(free); }),
        .endTutorial =
            play().tutorial().WhileAlive([&tutorial = play().tutorial()] { tutorial.FinaliseTuto(); }),
        .rowHasRoom =
            [&engine = engine(), self = handle()] {
                // Resolved anew on each call, since the screen may have gone; a lost screen counts
                // as a row without room.
                const auto* hints = static_cast<const PuzzleHints*>(engine.Resolve(self));
                return hints != nullptr && hints->Freeplace();
            },
    };
}

// True means a usable button was found, even if launchIndice then returns at its guard;
// GamePlay::OnKey passes the result on as its own.
bool PuzzleHints::OpenBonusMenuByKey() {
    for (Element* button : {BtnInd, SpeBtnInd}) {
        if (button && button->activeInHierarchy() && button->button && button->button->interactable) {
            launchIndice();
            return true;
        }
    }
    return false;
}

}  // namespace quorp
