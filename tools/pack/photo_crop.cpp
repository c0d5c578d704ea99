#include "tools/pack/photo_crop.h"

#include <algorithm>
#include <cmath>

namespace quorp {
namespace {

// The start of a `side`-long span centred at `centre` as far as [0, length) allows.
int SpanStart(int length, int side, double centre) {
    return std::clamp(static_cast<int>(std::lround(centre - side / 2.0)), 0, length - side);
}

}  // namespace

SquareCrop SquareAround(int width, int height, PhotoFocus focus) {
    const int side = std::min(width, height);
    return {SpanStart(width, side, focus.x * width), SpanStart(height, side, focus.y * height), side};
}

}  // namespace quorp
