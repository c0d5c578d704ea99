#pragma once
// Pictures made smaller by averaging: the gallery's thumbnails, made by the pack builder or, for a
// pack without them, by the game from the level picture.
#include "core/texture.h"

namespace quorp {

// The picture scaled down to fit `longest` pixels on its longer side, its shape kept; each pixel is
// the average of the source pixels under it, so fine detail blends rather than flickers. A picture
// that already fits comes back as it is. The copy is named `name` and has a fresh id.
Texture ScaledToFit(const Texture& source, int longest, std::string name);

}  // namespace quorp
