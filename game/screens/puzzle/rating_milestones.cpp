// GamePlay: when the rating dialog opens by itself (at fixed solved counts of the mode), when the
// next-level panel offers bonus stars for a rating, and the way on through that offer.
#include "engine/describe.h"

#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/sequence.h"
#include "engine/template.h"
#include "game/model/game.h"
#include "game/model/rating_prompt.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/puzzle_header.h"
#include "game/screens/puzzle/puzzle_win.h"
#include "game/screens/rating/rate_us.h"

namespace quorp {

void GamePlay::DescribeRating(Describer<GamePlay>& d) {
    d.Field("RateMeBonus", &GamePlay::RateMeBonus);
    d.Field("Rate", &GamePlay::Rate);
    d.Handler("NextlevelWithrateBonus", &GamePlay::NextlevelWithrateBonus);
}

void GamePlay::ActivateRateMeBonus() {
    const int solved = Data->progress.TotalLevelDone.at(static_cast<std::size_t>(Data->ActualSlot));
    if (RatingBonusOffered(Data->progress.rated, solved, Data->progress.GlobalStars))
        RateMeBonus->SetActive(true);
}

// No interstitial and no milestone check on this way on; the rating dialog opens over the next
// level and its rating pays the bonus.
void GamePlay::NextlevelWithrateBonus() {
    ++Data->progress.AdNumber;
    win().PrepareNextLevel();
    RateMeBonus->SetActive(false);
    UpdateUI();
    win().Win = false;
    Launchrate();
    Data->ratebonus = true;
}

void GamePlay::CheckLaunchRate() {
    const int solved = Data->progress.TotalLevelDone.at(static_cast<std::size_t>(Data->ActualSlot));
    if (RatingDialogDue(*Data, Data->progress.rated, solved)) Launchrate();
}

void GamePlay::Launchrate() {
    RateUs* rating = engine().Instantiate(*Rate, element().worldPosition()).GetComponent<RateUs>();
    if (rating == nullptr) throw PackagingError(Rate->name() + ": the rating dialog has no RateUs");
    rating->onBonusPaid = WhileAlive([this] { header().ShowStarsAtOnce(); });
}

}  // namespace quorp
