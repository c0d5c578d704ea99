/*
 * Animates the banner's width through localScale.x: Start runs Grow, which ends by calling
 * onGrown, and DestroyStrip runs Disapear.
 */
#include "game/screens/win_banner/win_sequence.h"

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/sequence.h"

namespace quorp {

namespace {

constexpr float kWidthStep = 0.12f;

}  // namespace

void WinSEquence::Describe(Describer<WinSEquence>& d) {
    d.Field("Bonus", &WinSEquence::Bonus);
    d.Field("Stars", &WinSEquence::Stars);
}

void WinSEquence::Start() {
    StartSequence(Grow());
}

Sequence WinSEquence::Grow() {
    Vec3& scale = element().localScale;
    while (scale.x < 1) {
        scale = {scale.x + kWidthStep, 1, scale.z};
        co_await NextFrame{};
    }
    // From 0, nine steps overshoot to 1.08, so the width is set back to exactly 1.
    scale = {1, 1, scale.z};
    // Taken now: while the banner is still narrow its star sits squeezed towards the centre.
    StarsLocation = Stars->worldPosition();
    if (onGrown) onGrown(StarsLocation);
}

Sequence WinSEquence::Disapear() {
    Vec3& scale = element().localScale;
    while (scale.x > 0) {
        scale = {scale.x - kWidthStep, 1, scale.z};
        co_await NextFrame{};
    }
    // The whole instance goes, not just the strip; a banner placed directly under the root is left
    // in place.
    Element* banner = element().parent();
    if (banner && banner != &engine().root()) engine().Destroy(*banner);
}

void WinSEquence::DestroyStrip() {
    StartSequence(Disapear());
}

}  // namespace quorp
