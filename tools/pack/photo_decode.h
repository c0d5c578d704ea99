#pragma once
// A person's photo (JPEG or PNG, any size) decoded upright for a level picture: a JPEG turned as
// its Exif orientation says and decoded at the smallest of libjpeg-turbo's scales that still keeps
// twice `min_side` pixels on its shorter side, so a 48-megapixel photo does not cost 190 MB of
// pixels. The decoder's own scaling aliases fine detail; halved again by a good filter, it does not.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "tools/pack/picture_render.h"

namespace quorp {

// Sides beyond this are refused before any pixel is decoded.
inline constexpr int kMaxPhotoSide = 16384;

struct UprightPhoto {
    Surface pixels{nullptr, cairo_surface_destroy};  // RGB24 for a JPEG, ARGB32 for a PNG
    std::vector<std::string> warnings;               // what was read but could not be used
};

// Fails with the reason for a person: "not a JPEG or PNG picture", "does not decode: ...".
Result<UprightPhoto> DecodeUprightPhoto(std::span<const std::uint8_t> bytes, int min_side);

}  // namespace quorp
