#pragma once
// The win of a level on the puzzle screen: the payout and its save when the row is judged right,
// the banner with the stars won, the stars flying into the header, the next-level panel, and the
// move on to the next level of the mode. It sits beside GamePlay on the screen's root.
#include "engine/component.h"
#include "engine/geometry.h"

namespace quorp {

class Banner;
class GamePlay;
class Template;

class PuzzleWin : public Component {
  public:
    static void Describe(Describer<PuzzleWin>& d);

    const Template* YouWins = nullptr;  // the win banner
    Banner* banner = nullptr;           // the banner ad on the element "Ads"

    bool Win = false;         // from a right row until the next level shows
    bool GivinStars = false;  // while the won stars fly into the header
    // The stars of the level just solved, paid when its row was judged; the banner, the flying
    // stars and the header's count show them afterwards.
    int WonStars = 0;

    // A right row is the whole win at once, saved: the level counted, its stars paid and the
    // mode's board made fresh. What follows on screen only shows it, so leaving or losing the
    // app at any moment of the win keeps the level and its stars together.
    void ApplyWin();
    void WinStrip();
    void LaunchGiveStars(Vec2 Pos);
    Sequence GiveStars(Vec2 WinPos);
    int ReturnGoodBonus() const;
    void WinState();
    void NextStepclassic();
    // The next-level control's handler.
    void NexlevelUp();
    void NextLevelClassique();
    // What both ways on from a solved level do: the layout of the next level, the banner ad hidden,
    // the count event and the next picture.
    void PrepareNextLevel();
    // The interstitial between levels: every third advance once 4 levels of the mode are solved.
    void DisplayInterstitialAd();

  private:
    GamePlay& play() const;
    // What the win added to the stars: the reward, or less at the most stars a save holds.
    int starsPaid_ = 0;
};

}  // namespace quorp
