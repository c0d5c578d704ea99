#pragma once
// The win banner (the first child of the WinBanner instance, tagged "WinLine"): it grows in, then
// has its opener pay the stars from its star, and shrinks away when told.
#include <functional>

#include "engine/component.h"
#include "engine/geometry.h"

namespace quorp {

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
    // Set by the opener: run once the banner has grown, with the star's world position.
    std::function<void(Vec2)> onGrown;
};

}  // namespace quorp
