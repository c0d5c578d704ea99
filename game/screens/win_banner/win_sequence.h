#pragma once
// The win banner (the first child of the WinBanner instance, tagged "WinLine"): it grows in, then
// asks the puzzle screen to pay the stars from its star, and shrinks away when told.
#include "engine/component.h"
#include "engine/geometry.h"

namespace quorp {

// What the banner calls on the puzzle screen (GamePlay) once it has grown.
class StarPayout {
  public:
    // Starts the flying stars from `Pos`, a world position.
    virtual void LaunchGiveStars(Vec2 Pos) = 0;

  protected:
    ~StarPayout() = default;
};

class WinSEquence : public Component {
  public:
    static void Describe(Describer<WinSEquence>& d);

    void Start() override;

    // Both step the banner's width by 0.12 once per displayed frame.
    Sequence Grow();
    Sequence Disapear();
    void DestroyStrip();

    Element* Bonus = nullptr;  // the label with the number of stars won
    Element* Stars = nullptr;  // the banner's star, where the flying stars start
    Vec2 StarsLocation;        // the star's world position once the banner has its full width
};

}  // namespace quorp
