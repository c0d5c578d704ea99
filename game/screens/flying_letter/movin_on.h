#pragma once
// A flying letter or star: glides from StartPos towards EndPos while it fades out. It sits on the
// first child's first child of its template (Blue), which carries a collision volume so that a star
// can land on the header's star icon.
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace quorp {

class MovinOn : public Component {
  public:
    // Its opener fills every field through Launch.
    static void Describe(Describer<MovinOn>&) {}

    // Kinds of flight (What): a letter placed, a letter taken back, a letter moved by a hint, a star.
    static constexpr int kPlaced = 0, kTakenBack = 1, kHinted = 2, kStar = 3;

    Vec2 StartPos;
    Vec2 EndPos;
    // Letters: the time in seconds at which the step would reach the whole way; a star: the fixed step.
    float Speed = 1;
    int What = kPlaced;
    float t = 0;
    float FinalSpeed = 0;

    // Sets the flight up and shows it at its start with its kind's picture at once, so the frame
    // that draws it before its first step does not show it at the spawn point.
    void Launch(Vec2 start, Vec2 end, int what, float speed);
    void Start() override;
    void Update(float deltaTime) override;
};

}  // namespace quorp
