#pragma once
// The quit dialog over the puzzle screen: stay in the level, or save and leave for the title
// screen, where the level waits as it was left.
#include "engine/component.h"
#include <functional>

namespace quorp {

class LoadSav;

class Quit : public Component {
  public:
    static void Describe(Describer<Quit>& d);

    const Template* Title = nullptr;  // the title screen
    Element* StayBtn = nullptr;       // label of the stay button, filled by the opener
    Element* QuitBtn = nullptr;       // label of the leave button, filled by the opener
    // Set by the opener: leaving closes the screen the dialog stands over.
    std::function<void()> onLeave;

    void Awake() override;
    void Start() override;
    // Escape and Enter both stay: leaving is never one stray key away.
    bool OnKey(const KeyPress& key) override;

    void Stay();
    void GoTitle();

  private:
    LoadSav* SavGame = nullptr;
};

}  // namespace quorp
