#pragma once
// Turns a source picture (SVG or PNG with transparency) into a level picture: cropped to what is
// drawn, framed on an opaque square background with its most telling detail at the centre (see
// picture_framing.h), JPEG encoded. An SVG is drawn straight at the
// final scale; a bitmap is enlarged, and how much is told so that a blurry one can be refused.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/result.h"
#include "core/texture.h"
#include "tools/pack/picture_framing.h"

namespace quorp {

// The game shows a level at a start zoom of 2.5 in an 800-unit frame: 1024 pixels keep that under
// 2x enlargement.
inline constexpr int kLevelPictureSize = 1024;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct LevelPicture {
    std::vector<std::uint8_t> jpeg;
    double enlargement = 1;  // how much a bitmap source was enlarged; 1 for a drawing
};

// `zoom` is the start zoom the picture is first seen at; `detail`, a hand-chosen point of the drawing
// for its centre, takes the place of the framing's search.
Result<LevelPicture> RenderLevelPicture(const std::filesystem::path& source, float zoom,
                                        int size = kLevelPictureSize,
                                        std::optional<DetailPoint> detail = std::nullopt);

// Paints the plain background a level's drawing, or a photo's transparency, lies on
// (kPictureBackground).
void PaintBackground(cairo_t* cr);

// The TurboJPEG pixel format (TJPF_*) of a cairo image's pixels in memory.
int CairoPixelFormat();

// A cairo picture (RGB24 or ARGB32, its alpha left out) as a level picture's JPEG.
Result<std::vector<std::uint8_t>> EncodeJpeg(cairo_surface_t* surface);

// The gallery's thumbnail of a decoded level picture: scaled down to kThumbnailSize, JPEG encoded.
Result<std::vector<std::uint8_t>> ThumbnailJpeg(const Texture& picture);

}  // namespace quorp
