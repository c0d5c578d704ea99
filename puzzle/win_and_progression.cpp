// The win of a level: the banner with the stars won, the stars flying into the header, the payout
// and its save, the next-level panel, and the move on to the next level of the mode.
#include <string>

#include "platform/services.h"
#include "puzzle/game_play.h"
#include "puzzle/imagelevel.h"
#include "puzzle/movin_on.h"
#include "puzzle/win_sequence.h"
#include "save/load_sav.h"
#include "services/ad_manager.h"
#include "services/banner.h"
#include "state/game_data.h"
#include "text/load_xml.h"

namespace quorp {

namespace {
// Paid when the solved count falls between the first band and the second.
constexpr int kBetweenBandsReward = 5;
constexpr float kWinStateDelay = 1;
// An interstitial comes once the advances since the last one exceed this...
constexpr int kAdvancesBetweenInterstitials = 2;
// ...and never while this many levels of the mode or fewer are solved.
constexpr int kLevelsBeforeInterstitials = 3;
}  // namespace

void GamePlay::WinStrip() {
    Element& winBanner = engine().Instantiate(*YouWins, element().worldPosition());
    WinSEquence* strip = winBanner.child(0).GetComponent<WinSEquence>();
    if (strip == nullptr) throw PackagingError(YouWins->name() + ": the banner has no WinSEquence");
    if (strip->Bonus && strip->Bonus->text) strip->Bonus->text->text = std::to_string(ReturnGoodBonus());
    if (Data->AdsActive) banner->Viewbanner();
}

void GamePlay::LaunchGiveStars(Vec2 Pos) {
    StartSequence(GiveStars(Pos));
}

Sequence GamePlay::GiveStars(Vec2 WinPos) {
    const int reward = ReturnGoodBonus();
    StarsUpAndDown(Data->ActualStars + reward, 1, false, true);
    const Vec2 start = WinPos;
    const Vec2 end = StarsIcone->worldPosition();
    GivinStars = true;
    for (int launched = 0; launched < reward; ++launched) {
        AnimateObject(MovinOn::kStar, start, end, Data->StarSpeed);
        co_await WaitForSeconds{Data->StarsPopUpSpeed};
    }
    GivinStars = false;
    Data->ActualStars += reward;
    if (Element* line = engine().FindWithTag("WinLine")) {
        if (WinSEquence* strip = line->GetComponent<WinSEquence>()) strip->DestroyStrip();
    }
    Invoke(&GamePlay::WinState, kWinStateDelay);
}

int GamePlay::ReturnGoodBonus() const {
    const auto m = static_cast<std::size_t>(Data->ActualSlot);
    const int solved = Data->TotalLevelDone.at(m);
    const std::array<int, 10>& limits = Data->BonusScale.at(m);
    const std::array<int, 10>& rewards = Data->BonusUp.at(m);
    if (solved < limits[0]) return rewards[0];
    for (std::size_t band = 1; band <= 8; ++band) {
        if (limits[band] <= solved && solved < limits[band + 1]) return rewards[band];
    }
    if (solved >= limits[9]) return rewards[9];
    return kBetweenBandsReward;
}

// The save here is the one that keeps the solved level and its payout.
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
    ++Data->AdCounter;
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
    if (Data->AdsActive) banner->CloseBanner();
    const int solved = Data->TotalLevelDone.at(static_cast<std::size_t>(Data->ActualSlot));
    services().analytics.RecordEvent("QP:" + std::to_string(solved));
    if (Imagelevel* picture = LvlImg ? LvlImg->GetComponent<Imagelevel>() : nullptr)
        picture->UpdateLevelImage();
}

// Runs before the advance is counted, so a new player's first interstitial comes at the fourth
// advance and every third one after that.
void GamePlay::DisplayInterstitialAd() {
    const int solved = Data->TotalLevelDone.at(static_cast<std::size_t>(Data->ActualSlot));
    if (Data->AdsActive && Data->AdCounter > kAdvancesBetweenInterstitials &&
        solved > kLevelsBeforeInterstitials) {
        admanager->PlayInterstitialVideo();
        Data->AdCounter = 0;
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
