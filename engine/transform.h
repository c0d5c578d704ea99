#pragma once
// Where an element sits on the canvas once its parents are composed: the world position of its
// pivot, its world scale and its rotation about z.
#include "engine/geometry.h"

namespace quorp {

// Turns `v` by a non-zero angle in degrees (transform.cpp, which keeps <cmath> out of this header).
Vec2 RotateTurned(Vec2 v, float degrees);

// Turns `v` by `degrees`, counter-clockwise (x right, y up).
inline Vec2 Rotate(Vec2 v, float degrees) {
    // Most elements are not turned: keep their placement exact, and cheap.
    if (degrees == 0) return v;
    return RotateTurned(v, degrees);
}

struct WorldTransform {
    Vec2 position;
    Vec3 scale{1, 1, 1};
    float rotation = 0;  // degrees, counter-clockwise

    // A point in the element's own units, measured from its pivot, on the canvas: scaled, then
    // turned about the pivot.
    Vec2 ToWorld(Vec2 local) const {
        return position + Rotate({local.x * scale.x, local.y * scale.y}, rotation);
    }
    // A mirror on one axis turns the rotations below it the other way.
    bool mirrored() const { return (scale.x < 0) != (scale.y < 0); }
};

}  // namespace quorp
