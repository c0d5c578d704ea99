#pragma once
// The bonus menu over the puzzle screen (template "BonusMenu", opened by GamePlay::launchIndice): the
// letter hint and the zoom-out hint, each for stars or for a rewarded video, and a back button. In
// tutorial mode it offers both hints for free and nothing else. Every choice closes it.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/element.h"

namespace quorp {

class Game;

// The two hints a rewarded video pays, on the puzzle screen (the component on the element tagged
// "GamePlay") once the video has closed.
class HintGiver {
  public:
    virtual void Bonus(bool Free) = 0;
    virtual void LaunchDeZooM(bool free) = 0;
    // What a rewarded video watched to its end pays, free: a zoom-out (zoom) or a letter.
    void PayRewardedVideo(bool zoom) {
        if (zoom)
            LaunchDeZooM(true);
        else
            Bonus(true);
    }

  protected:
    ~HintGiver() = default;
};

// What the menu's choices do, given by its opener (the puzzle screen under it).
struct BonusMenuHints {
    std::function<void(bool free)> giveLetter;
    std::function<void(bool free)> zoomOut;
    std::function<void()> endTutorial;
    // Whether the answer row has an empty slot for a letter.
    std::function<bool()> rowHasRoom;
};

class Bonus : public Component {
  public:
    static void Describe(Describer<Bonus>& d);

    BonusMenuHints hints;   // set by the opener
    bool Tuto = false;      // set by the opener
    bool NextTuto = false;  // the template's value: no flow of the game sets it

    // Buttons.
    Element* BackBtn = nullptr;
    Element* RewardBtn = nullptr;     // letter hint for a video
    Element* rewardedZoom = nullptr;  // zoom-out hint for a video
    Element* BtnZoom = nullptr;       // zoom-out hint for stars
    Element* BtnInd = nullptr;        // letter hint for stars

    // Labels filled by the opener.
    Element* Head = nullptr;
    Element* Vids = nullptr;
    Element* Star = nullptr;
    Element* back = nullptr;

    // Texts filled by the opener.
    std::string Btndezoom;
    std::string Rewarddezoom;
    std::string Nobonus;
    std::string NoVids;
    std::string TutoTxt0;
    std::string TutoTxt;

    // Copies taken at opening; the menu does not follow later changes.
    int ActualStars = 0;
    int BonusCost = 0;
    bool VideoAvailability = false;

    // The same labels as Star and Vids, and those of BtnZoom and rewardedZoom.
    Element* StarText = nullptr;
    Element* VidText = nullptr;
    Element* DezoomText = nullptr;
    Element* Rewarddezoomtext = nullptr;

    // How an offer looks once it cannot be taken.
    std::string GreyedPicture = "streamingAssetsPath/Ui/ButtonGrey";

    void Awake() override;
    void Start() override;
    // Escape is the back button, where the menu shows one: tutorial mode has no way out but a hint.
    bool OnKey(const KeyPress& key) override;

    void UpdateButton();
    void LaunchBonus();
    void LaunchDeZoom();
    void LaunchRewarded(bool zoom);
    void QuitMenu();

  private:
    // The layout's handler "LaunchRewarded": argument 1 for the zoom-out, 0 for the letter.
    void LaunchRewardedTapped(int zoom) { LaunchRewarded(zoom != 0); }
    bool RowHasRoom() const { return hints.rowHasRoom && hints.rowHasRoom(); }
    // Makes an offer non-interactive and draws it grey: grey face, faded icons, muted label.
    void Grey(Element& offer) const;
    bool Interactable(const Element* button) const;
    template <Element* Bonus::*Button>
    bool interactable() const {
        return Interactable(this->*Button);
    }
    template <Element* Bonus::*Label>
    std::string label() const {
        return (this->*Label)->text ? (this->*Label)->text->text : std::string();
    }

    Game* Data = nullptr;
};

}  // namespace quorp
