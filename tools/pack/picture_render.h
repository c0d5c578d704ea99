#pragma once
// Turns a source picture (SVG or PNG with transparency) into a level picture: cropped to what is
// drawn, centred on an opaque square background, JPEG encoded.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/result.h"

namespace quorp {

inline constexpr int kLevelPictureSize = 512;

Result<std::vector<std::uint8_t>> RenderLevelPicture(const std::filesystem::path& source,
                                                     int size = kLevelPictureSize);

}  // namespace quorp
