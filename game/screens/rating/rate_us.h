#pragma once
// The rating dialog over the puzzle screen: a row of stars to choose a rating, a rate button that
// confirms it (good ratings go on to the game's store page) and a close button. Rated or closed,
// it does not ask again until the next milestone, and once rated never again. Opened from the
// rate-for-bonus offer, a rating pays the bonus stars.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace quorp {

class Game;
class LoadSav;
class LoadXml;

class RateUs : public Component {
  public:
    static void Describe(Describer<RateUs>& d);

    std::string StarOn;   // picture of a lit star
    std::string StarOff;  // picture of an unlit star
    std::vector<Element*> ButtonStar;
    const Template* Message = nullptr;  // announces the bonus
    std::vector<Element*> TextRate;     // 0 the message, 1 the rate button's label, 2 the close button's
    bool RedText = false;               // the please-rate reminder has run in this dialog
    bool Rated = false;                 // a star has been tapped in this dialog
    // Set by the opener: shows the stars once the rating bonus is paid.
    std::function<void()> onBonusPaid;

    void Start() override;
    // 1 to 5 choose a star, Enter rates, Escape closes.
    bool OnKey(const KeyPress& key) override;

    void FirstUpdate();
    void UpdateStars(int StarNumber);
    void RateTheapp();
    Sequence FlashText();
    void GiveBonusRate();
    void ExitFromHere();

    // What the dump shows: "1" for a lit star and "0" for an unlit one, first star first.
    std::string starsLit() const;
    bool messageVisible() const;

  private:
    std::string Text(const std::string& key) const;

    Game* Data = nullptr;
    LoadXml* readXml = nullptr;
    LoadSav* SaveIt = nullptr;
};

}  // namespace quorp
