#pragma once
// The header star icon, a trigger: a flying star that reaches it is removed there. The collider
// of a flying object sits two levels below the root of its instance.
#include "engine/component.h"

namespace quorp {

class AnimHeadStars : public Component {
  public:
    static void Describe(Describer<AnimHeadStars>&) {}

    void OnTriggerEnter(Element& other) override;
};

}  // namespace quorp
