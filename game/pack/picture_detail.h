#pragma once
// How much a level picture shows at its first view: the game starts a level zoomed in, so only the
// centre square of side 1/zoom of the picture is seen. A centre of one flat colour gives no clue.
#include "core/texture.h"

namespace quorp {

// The share (0 to 1) of the centre crop's pixels that differ clearly from the crop's most common
// colour.
double CentreDetail(const Texture& picture, float zoom);

// Below this share the first view is taken for one flat colour: over the default pack's pictures,
// the crops under it show one colour with at most a sliver of an edge, those above a shape to go by.
inline constexpr double kMinCentreDetail = 0.0125;

}  // namespace quorp
