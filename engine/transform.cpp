/*
 * Turns a vector using sine and cosine computed in double: (1, 0) by 90 gives about (0, 1).
 */
#include "engine/transform.h"

#include <cmath>
#include <numbers>

namespace quorp {

Vec2 RotateTurned(Vec2 v, float degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace quorp
