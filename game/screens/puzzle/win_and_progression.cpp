// The win of a level: the payout and its save, the banner with the stars won, the stars flying
// into the header, the next-level panel, and the move on to the next level of the mode.
#include <string>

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
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/imagelevel.h"
#include "game/screens/puzzle/puzzle_header.h"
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

void GamePlay::ApplyWin() {
    ++Data->progress.TotalLevelDone[static_cast<std::size_t>(Data->ActualSlot)];
    // The reward of the band that counts the level just solved.
    WonStars = ReturnGoodBonus();
    const int before = Data->progress.GlobalStars;
    Data->progress.GlobalStars = AddStars(before, WonStars);
    starsPaid_ = Data->progress.GlobalStars - before;
    ResetAllClav();
    SavGame->SaveGame(false);
}

void GamePlay::WinStrip() {
    Element& winBanner = engine().Instantiate(*YouWins, element().worldPosition());
    WinSEquence* strip = winBanner.child(0).GetComponent<WinSEquence>();
    if (strip == nullptr) throw PackagingError(YouWins->name() + ": the banner has no WinSEquence");
    if (strip->Bonus && strip->Bonus->text) strip->Bonus->text->text = std::to_string(WonStars);
    strip->onGrown = WhileAlive([this](Vec2 star) { LaunchGiveStars(star); });
    if (Data->progress.DisplayAds) banner->Viewbanner();
}

void GamePlay::LaunchGiveStars(Vec2 Pos) {
    StartSequence(GiveStars(Pos));
}

Sequence GamePlay::GiveStars(Vec2 WinPos) {
    const int reward = WonStars;
    // The stars are already paid: the header counts up to them from where it stood.
    header().StartCount(Data->progress.GlobalStars - starsPaid_, Data->progress.GlobalStars, 1, false, true);
    const Vec2 start = WinPos;
    const Vec2 end = header().StarsIcone->worldPosition();
    GivinStars = true;
    for (int launched = 0; launched < reward; ++launched) {
        AnimateObject(MovinOn::kStar, start, end, Data->StarSpeed);
        co_await WaitForSeconds{Data->StarsPopUpSpeed};
    }
    GivinStars = false;
    if (Element* line = engine().FindWithTag("WinLine")) {
        if (WinSEquence* strip = line->GetComponent<WinSEquence>()) strip->DestroyStrip();
    }
    Invoke(&GamePlay::WinState, kWinStateDelay);
}

int GamePlay::ReturnGoodBonus() const {
    return LevelReward(*Data, Data->ActualSlot,
                       Data->progress.TotalLevelDone.at(static_cast<std::size_t>(Data->ActualSlot)));
}

// The win was saved when the row was judged; this save keeps what the player did since.
void GamePlay::WinState() {
    NextStepclassic();
    SavGame->SaveGame(false);
}

void GamePlay::NextStepclassic() {
    Element& label = NextLevel->child(0).child(0);
    if (label.text) label.text->text = readXml->ReadXmlText("lvlup", Data->Lang);
    Clav0->SetActive(false);
    NextLevel->SetActive(true);
    HintCenter->SetActive(false);
    HintBottom->SetActive(false);
    for (Element* button : ButtonUp) SetTappable(*button, false);
    ActivateRateMeBonus();
}

void GamePlay::NexlevelUp() {
    DisplayInterstitialAd();
    CheckLaunchRate();
    ++Data->progress.AdNumber;
    PrepareNextLevel();
    UpdateUI();
    Win = false;
    RateMeBonus->SetActive(false);
}

void GamePlay::PrepareNextLevel() {
    if (Data->ActualSlot == 3)
        NextLevelSpe();
    else
        NextLevelClassique();
    if (Data->progress.DisplayAds) banner->CloseBanner();
    const int solved = Data->progress.TotalLevelDone.at(static_cast<std::size_t>(Data->ActualSlot));
    services().analytics.RecordEvent("QP:" + std::to_string(solved));
    if (Imagelevel* picture = LvlImg ? LvlImg->GetComponent<Imagelevel>() : nullptr)
        picture->UpdateLevelImage();
}

// Runs before the advance is counted, so a new player's first interstitial comes at the fourth
// advance and every third one after that.
void GamePlay::DisplayInterstitialAd() {
    const int solved = Data->progress.TotalLevelDone.at(static_cast<std::size_t>(Data->ActualSlot));
    if (Data->progress.DisplayAds && Data->progress.AdNumber > kAdvancesBetweenInterstitials &&
        solved > kLevelsBeforeInterstitials) {
        Data->ads.PlayInterstitialVideo();
        Data->progress.AdNumber = 0;
    }
}

void GamePlay::NextLevelClassique() {
    RiddleFour->SetActive(true);
    Explaination->SetActive(false);
    NextLevel->SetActive(false);
    Clav0->SetActive(true);
    HintCenter->SetActive(true);
    RateMeBonus->SetActive(false);
    for (Element* button : ButtonUp) SetTappable(*button, true);
}

}  // namespace quorp
