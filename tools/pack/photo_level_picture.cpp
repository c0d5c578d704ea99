#include "tools/pack/photo_level_picture.h"

#include "core/formats.h"
#include "tools/pack/photo_decode.h"
#include "tools/pack/picture_render.h"

namespace quorp {

Result<LevelPhoto> MakeLevelPhoto(std::span<const std::uint8_t> bytes, PhotoFocus focus) {
    QUORP_TRY(photo, DecodeUprightPhoto(bytes, kLevelPictureSize));
    cairo_surface_t* upright = photo->pixels.get();
    const SquareCrop square =
        SquareAround(cairo_image_surface_get_width(upright), cairo_image_surface_get_height(upright), focus);
    if (square.side <= 0) return Fail("does not decode: the picture has no pixels");

    Surface picture(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kLevelPictureSize, kLevelPictureSize),
                    cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(picture.get()), cairo_destroy);
    PaintBackground(cr.get());
    const double scale = static_cast<double>(kLevelPictureSize) / square.side;
    cairo_scale(cr.get(), scale, scale);
    cairo_translate(cr.get(), -square.left, -square.top);
    cairo_set_source_surface(cr.get(), upright, 0, 0);
    // BEST filters a reduction over every source pixel it covers, so fine detail does not alias;
    // PAD keeps the square's edges from fading into the background.
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_BEST);
    cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
    cairo_paint(cr.get());
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        return Fail(std::string("cannot be drawn: ") + cairo_status_to_string(cairo_status(cr.get())));

    QUORP_TRY(jpeg, EncodeJpeg(picture.get()));
    // the thumbnail is made from the decoded level picture, as the game's own pack's are
    QUORP_TRY(pixels, DecodeJpegPixels(*jpeg));
    QUORP_TRY(thumbnail, ThumbnailJpeg(*pixels));
    return LevelPhoto{std::move(*jpeg), std::move(*thumbnail), square.side, scale > 1 ? scale : 1.0,
                      std::move(photo->warnings)};
}

}  // namespace quorp
