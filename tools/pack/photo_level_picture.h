#pragma once
// A level picture from a person's photo: decoded upright, its square cut around the focus, any
// transparency laid on the level background, scaled to kLevelPictureSize, and its thumbnail.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "tools/pack/photo_crop.h"

namespace quorp {

struct LevelPhoto {
    std::vector<std::uint8_t> jpeg;
    std::vector<std::uint8_t> thumbnail;
    int square_side = 0;     // the side of the photo's square, before scaling
    double enlargement = 1;  // over 1 when the square was smaller than a level picture
    std::vector<std::string> warnings;
};

// Fails with the reason for a person, as DecodeUprightPhoto does.
Result<LevelPhoto> MakeLevelPhoto(std::span<const std::uint8_t> bytes, PhotoFocus focus);

}  // namespace quorp
