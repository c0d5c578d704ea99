#pragma once
// Turns a source picture (SVG or PNG with transparency) into a level picture: cropped to what is
// drawn, centred on an opaque square background, JPEG encoded. An SVG is drawn straight at the
// final scale; a bitmap is enlarged, and how much is told so that a blurry one can be refused.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/result.h"
#include "core/texture.h"

namespace quorp {

// The game shows a level at a start zoom of 2.5 in an 800-unit frame: 1024 pixels keep that under
// 2x enlargement.
inline constexpr int kLevelPictureSize = 1024;
// The plain background a level's drawing, or a photo's transparency, lies on.
inline constexpr double kLevelBackground[3] = {0.96, 0.94, 0.90};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct LevelPicture {
    std::vector<std::uint8_t> jpeg;
    double enlargement = 1;  // how much a bitmap source was enlarged; 1 for a drawing
};

Result<LevelPicture> RenderLevelPicture(const std::filesystem::path& source, int size = kLevelPictureSize);

// The TurboJPEG pixel format (TJPF_*) of a cairo image's pixels in memory.
int CairoPixelFormat();

// A cairo picture (RGB24 or ARGB32, its alpha left out) as a level picture's JPEG.
Result<std::vector<std::uint8_t>> EncodeJpeg(cairo_surface_t* surface);

// The gallery's thumbnail of a decoded level picture: scaled down to kThumbnailSize, JPEG encoded.
Result<std::vector<std::uint8_t>> ThumbnailJpeg(const Texture& picture);

}  // namespace quorp
