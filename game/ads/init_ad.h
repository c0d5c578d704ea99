#pragma once
// Initialises the ad network client once at start-up. Nothing waits for it: the manager's first
// requests go out regardless.
#include "engine/component.h"

namespace quorp {

class InitAd : public Component {
  public:
    static void Describe(Describer<InitAd>&) {}
    void Start() override;
};

}  // namespace quorp
