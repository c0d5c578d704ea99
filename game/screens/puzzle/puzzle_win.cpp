// The win of a level: the payout and its save, the banner with the stars won, the stars flying
// into the header, the next-level panel, and the move on to the next level of the mode.
#include <string>

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/sequence.h"
#include "engine/template.h"
#include "game/ads/ad_manager.h"
#include "game/ads/banner.h"
#include "game/model/game.h"
#include "game/model/load_xml.h"
#include "game/model/star_count.h"
#include "game/model/star_reward.h"
#include "game/save/load_sav.h"
#include "game/screens/flying_letter/movin_on.h"
#include "game/screens/puzzle/beside.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/imagelevel.h"
#include "game/screens/puzzle/puzzle_header.h"
#include "game/screens/puzzle/puzzle_win.h"
#include "game/screens/win_banner/win_sequence.h"
#include "services/services.h"

namespace quorp {

namespace {
constexpr float kWinStateDelay = 1;
// An interstitial comes once the advances since the last one exceed this...
constexpr int kAdvancesBetweenInterstitials = 2;
// ...and never while this many levels of the mode or fewer are solved.
constexpr int kLevelsBeforeInterstitials = 3;
}  // namespace

void PuzzleWin::Describe(Describer<PuzzleWin>& d) {
    d.Field("YouWins", &PuzzleWin::YouWins);
    d.Field("banner", &PuzzleWin::banner);
    d.Handler("NexlevelUp", &PuzzleWin::NexlevelUp);
    d.State("Win", &PuzzleWin::Win);
    d.State("GivinStars", &PuzzleWin::GivinStars);
}

GamePlay& PuzzleWin::play() const {
    return Beside<GamePlay>(*this, "GamePlay", "PuzzleWin");
}

void PuzzleWin::ApplyWin() {
    ++game().progress.TotalLevelDone[static_cast<std::size_t>(game().ActualSlot)];
    // The reward of the band that counts the level just solved.
    WonStars = ReturnGoodBonus();
    const int before = game().progress.GlobalStars;
    game().progress.GlobalStars = AddStars(before, WonStars);
    starsPaid_ = game().progress.GlobalStars - before;
    play().ResetAllClav();
    game().save.SaveGame(false);
}

void PuzzleWin::WinStrip() {
    Element& winBanner = engine().Instantiate(*YouWins, element().worldPosition());
    WinSEquence* strip = winBanner.child(0).GetComponent<WinSEquence>();
    if (strip == nullptr) throw PackagingError(YouWins->name() + ": the banner has no WinSEquence");
    if (strip->Bonus && strip->Bonus->text) strip->Bonus->text->text = std::to_string(WonStars);
    strip->onGrown = WhileAlive([this](Vec2 star) { LaunchGiveStars(star); });
    if (game().progress.DisplayAds) banner->Viewbanner();
}

void PuzzleWin::LaunchGiveStars(Vec2 Pos) {
    StartSequence(GiveStars(Pos));
}

Sequence PuzzleWin::GiveStars(Vec2 WinPos) {
    const int reward = WonStars;
    // The stars are already paid: the header counts up to them from where it stood.
    play().header().StartCount(game().progress.GlobalStars - starsPaid_, game().progress.GlobalStars, 1,
                               false, true);
    const Vec2 start = WinPos;
    const Vec2 end = play().header().StarsIcone->worldPosition();
    GivinStars = true;
    for (int launched = 0; launched < reward; ++launched) {
        play().AnimateObject(MovinOn::kStar, start, end, game().StarSpeed);
        co_await WaitForSeconds{game().StarsPopUpSpeed};
    }
    GivinStars = false;
    if (Element* line = engine().FindWithTag("WinLine")) {
        if (WinSEquence* strip = line->GetComponent<WinSEquence>()) strip->DestroyStrip();
    }
    Invoke(&PuzzleWin::WinState, kWinStateDelay);
}

int PuzzleWin::ReturnGoodBonus() const {
    return LevelReward(game(), game().ActualSlot,
                       game().progress.TotalLevelDone.at(static_cast<std::size_t>(game().ActualSlot)));
}

// The win was saved when the row was judged; this save keeps what the player did since.
void PuzzleWin::WinState() {
    NextStepclassic();
    game().save.SaveGame(false);
}

void PuzzleWin::NextStepclassic() {
    GamePlay& screen = play();
    Element& label = screen.NextLevel->child(0).child(0);
    if (label.text) label.text->text = game().texts.ReadXmlText("lvlup", game().Lang);
    screen.Clav0->SetActive(false);
    screen.NextLevel->SetActive(true);
    screen.HintCenter->SetActive(false);
    screen.HintBottom->SetActive(false);
    for (Element* button : screen.ButtonUp) screen.SetTappable(*button, false);
    screen.ActivateRateMeBonus();
}

void PuzzleWin::NexlevelUp() {
    DisplayInterstitialAd();
    play().CheckLaunchRate();
    ++game().progress.AdNumber;
    PrepareNextLevel();
    play().UpdateUI();
    Win = false;
    play().RateMeBonus->SetActive(false);
}

void PuzzleWin::PrepareNextLevel() {
    if (game().ActualSlot == 3)
        play().NextLevelSpe();
    else
        NextLevelClassique();
    if (game().progress.DisplayAds) banner->CloseBanner();
    const int solved = game().progress.TotalLevelDone.at(static_cast<std::size_t>(game().ActualSlot));
    services().analytics.RecordEvent("QP:" + std::to_string(solved));
    Element* levelPicture = play().LvlImg;
    if (Imagelevel* picture = levelPicture ? levelPicture->GetComponent<Imagelevel>() : nullptr)
        picture->UpdateLevelImage();
}

// Runs before the advance is counted, so a new player's first interstitial comes at the fourth
// advance and every third one after that.
void PuzzleWin::DisplayInterstitialAd() {
    const int solved = game().progress.TotalLevelDone.at(static_cast<std::size_t>(game().ActualSlot));
    if (game().progress.DisplayAds && game().progress.AdNumber > kAdvancesBetweenInterstitials &&
        solved > kLevelsBeforeInterstitials) {
        game().ads.PlayInterstitialVideo();
        game().progress.AdNumber = 0;
    }
}

void PuzzleWin::NextLevelClassique() {
    GamePlay& screen = play();
    screen.RiddleFour->SetActive(true);
    screen.Explaination->SetActive(false);
    screen.NextLevel->SetActive(false);
    screen.Clav0->SetActive(true);
    screen.HintCenter->SetActive(true);
    screen.RateMeBonus->SetActive(false);
    for (Element* button : screen.ButtonUp) screen.SetTappable(*button, true);
}

}  // namespace quorp
