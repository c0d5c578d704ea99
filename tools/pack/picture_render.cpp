/*
 * Renders one source picture in two passes. The first draws or loads it at its own coordinates,
 * finds the box of visible pixels and hands a copy laid on the background to FrameDrawing. The
 * second paints a square picture through the transformation that framing gives and encodes it. An
 * SVG is opened once and drawn in both passes, while a bitmap is loaded once and resampled.
 * Thumbnails skip all this and share only the JPEG encoder.
 */
#include "tools/pack/picture_render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>
#include <string>

#include "core/picture_scale.h"
#include "game/pack/pack_layout.h"
#include "tools/pack/picture_framing.h"

namespace quorp {
namespace {

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// SVGs are sketched this big to find what they draw, then drawn again straight at the final scale.
constexpr int kSvgCanvas = 256;
// On TurboJPEG's scale of 1 to 100; level pictures and thumbnails both use it.
constexpr int kJpegQuality = 90;

struct SvgHandle {
    // Stays null for a bitmap source; unique_ptr does not call its deleter on null, so an empty
    // SvgHandle is fine to destroy.
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

// librsvg signals failure with a null handle and a GError the caller owns, so the message is
// copied into a string before the error is freed.
Result<SvgHandle> OpenSvg(const std::filesystem::path& source) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(source.c_str(), &error);
    if (!handle) {
        std::string message = source.string() + ": " + (error ? error->message : "cannot be read");
        if (error) g_error_free(error);
        return Fail(message);
    }
    SvgHandle svg;
    svg.handle.reset(handle);
    return svg;
}

// Draws the whole document into a kSvgCanvas square through the transformation `cr` already has.
Status DrawSvg(const std::filesystem::path& source, RsvgHandle* handle, cairo_t* cr) {
    GError* error = nullptr;
    // Both passes use this same viewport, so a point measured in the sketch is the same point in
    // the final drawing; only the matrix of `cr` makes it bigger. With another viewport here the
    // box and framing would no longer fit.
    const RsvgRectangle viewport{0, 0, kSvgCanvas, kSvgCanvas};
    if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
        std::string message = source.string() + ": " + (error ? error->message : "cannot be drawn");
        if (error) g_error_free(error);
        return Fail(message);
    }
    return Ok{};
}

// The drawing at kSvgCanvas, only to find where it is drawn.
Result<Surface> DrawSvgSketch(const std::filesystem::path& source, RsvgHandle* handle) {
    // A new ARGB32 surface starts fully transparent, so pixels the document leaves alone keep
    // alpha 0 and stay out of the drawn box.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSvgCanvas, kSvgCanvas),
                    cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    if (Status drawn = DrawSvg(source, handle, cr.get()); !drawn) return drawn.error();
    return surface;
}

Result<Surface> LoadPng(const std::filesystem::path& source) {
    Surface surface(cairo_image_surface_create_from_png(source.c_str()), cairo_surface_destroy);
    // cairo hands back a surface in an error state, not null, when the file cannot be read, so the
    // status is what tells.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return Fail(source.string() + ": " + cairo_status_to_string(cairo_surface_status(surface.get())));
    }
    return surface;
}

// The smallest box holding every visible pixel, or nothing for an empty picture.
std::optional<DrawnBox> FindDrawnBox(cairo_surface_t* surface) {
    // cairo may still hold pending drawing; the flush must come before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface),
              height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Without an alpha channel each pixel counts as visible, and the box is the whole image.
    const bool has_alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    // Starts inside out so that the first visible pixel sets all four sides: a lone one at (3, 5)
    // gives {3, 5, 4, 6}, right and bottom being exclusive.
    DrawnBox box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Alpha is the top byte of the native 32-bit pixel, whatever the byte order: 15 is
            // skipped, 16 counts.
            if (has_alpha && static_cast<int>(row[x] >> 24) < kVisibleAlpha) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
    // With no visible pixel, right is still 0 and left still the width.
    if (box.right <= box.left) return std::nullopt;
    return box;
}

// The drawing over the picture's background, as RGB pixels for the framing to look at, with the
// drawing's own alpha.
Texture SketchOnBackground(cairo_surface_t* drawing) {
    const int width = cairo_image_surface_get_width(drawing),
              height = cairo_image_surface_get_height(drawing);
    Surface sketch(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    Context cr(cairo_create(sketch.get()), cairo_destroy);
    // Must come before the drawing, which is then blended over it; the colours read below are
    // therefore opaque and need no division by cairo's premultiplied alpha.
    PaintBackground(cr.get());
    cairo_set_source_surface(cr.get(), drawing, 0, 0);
    cairo_paint(cr.get());
    cairo_surface_flush(sketch.get());
    Texture texture;
    texture.width = width;
    texture.height = height;
    texture.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const int stride = cairo_image_surface_get_stride(sketch.get());
    const unsigned char* data = cairo_image_surface_get_data(sketch.get());
    cairo_surface_flush(drawing);
    const int drawing_stride = cairo_image_surface_get_stride(drawing);
    const unsigned char* drawing_data = cairo_image_surface_get_data(drawing);
    const bool has_alpha = cairo_image_surface_get_format(drawing) == CAIRO_FORMAT_ARGB32;
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const auto* drawn = reinterpret_cast<const std::uint32_t*>(
            drawing_data + static_cast<std::ptrdiff_t>(y) * drawing_stride);
        for (int x = 0; x < width; ++x) {
            // The texture's rows are packed without padding, unlike cairo's, whose stride may
            // exceed width * 4.
            std::uint8_t* out = &texture.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            out[0] = static_cast<std::uint8_t>(row[x] >> 16);
            out[1] = static_cast<std::uint8_t>(row[x] >> 8);
            out[2] = static_cast<std::uint8_t>(row[x]);
            // The alpha comes from the drawing itself, as the blended sketch no longer tells paper
            // from drawing.
            out[3] = has_alpha ? static_cast<std::uint8_t>(drawn[x] >> 24) : 255;
        }
    }
    return texture;
}

// `format` is a TurboJPEG pixel format of 4 bytes a pixel.
Result<std::vector<std::uint8_t>> EncodeJpeg(const unsigned char* pixels, int width, int stride, int height,
                                             int format) {
    std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
    // Null lets TurboJPEG allocate the output buffer, which is then released with tjFree on
    // success and failure alike.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    if (!encoder || tjCompress2(encoder.get(), pixels, width, stride, height, format, &jpeg, &size,
                                TJSAMP_420, kJpegQuality, TJFLAG_ACCURATEDCT) != 0) {
        std::string message = std::string("JPEG encoding failed: ") + tjGetErrorStr2(encoder.get());
        tjFree(jpeg);
        return Fail(message);
    }
    std::vector<std::uint8_t> bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    return bytes;
}

}  // namespace

// Covers everything within the current clip, so it has to run before anything is drawn. cairo
// takes colours from 0 to 1: 245 becomes about 0.96.
void PaintBackground(cairo_t* cr) {
    cairo_set_source_rgb(cr, kPictureBackground[0] / 255.0, kPictureBackground[1] / 255.0,
                         kPictureBackground[2] / 255.0);
    cairo_paint(cr);
}

// The X formats make TurboJPEG ignore the fourth byte, which is undefined in RGB24 and alpha in
// ARGB32.
int CairoPixelFormat() {
    // cairo keeps ARGB32 in native order, which is B, G, R, A in memory on little-endian machines
    return std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;
}

Result<std::vector<std::uint8_t>> EncodeJpeg(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return EncodeJpeg(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                      cairo_image_surface_get_stride(surface), cairo_image_surface_get_height(surface),
                      CairoPixelFormat());
}

// Sketch, box, framing and final drawing follow in that order, each needing the one before, and
// the first failure is returned with the source's path in its message. A source with nothing
// visible fails before any framing. Only the exact extension ".svg" takes the vector path; any
// other file is read as PNG.
Result<LevelPicture> RenderLevelPicture(const std::filesystem::path& source, float zoom, int size,
                                        std::optional<DetailPoint> detail) {
    const bool vector = source.extension() == ".svg";
    QUORP_TRY(svg, vector ? OpenSvg(source) : Result<SvgHandle>(SvgHandle{}));
    QUORP_TRY(drawing, vector ? DrawSvgSketch(source, svg->handle.get()) : LoadPng(source));
    std::optional<DrawnBox> box = FindDrawnBox(drawing->get());
    if (!box) return Fail(source.string() + ": nothing is drawn");
    const Framing framing = FrameDrawing(SketchOnBackground(drawing->get()), *box, size, zoom, detail);

    Surface picture(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size), cairo_surface_destroy);
    Context cr(cairo_create(picture.get()), cairo_destroy);
    PaintBackground(cr.get());
    // the detail point onto the picture's centre
    cairo_translate(cr.get(), size / 2.0, size / 2.0);
    // cairo applies the last added step to a point first: move the detail to the origin, scale,
    // then move to the centre. With size 1024, scale 4 and detail_x 100, a drawing point at x 110
    // goes to 10, 40 and finally 552.
    cairo_scale(cr.get(), framing.scale, framing.scale);
    cairo_translate(cr.get(), -framing.detail_x, -framing.detail_y);
    if (vector) {
        // Drawn again from the document instead of enlarging the sketch's pixels, so its edges are
        // computed at the final scale.
        if (Status drawn = DrawSvg(source, svg->handle.get(), cr.get()); !drawn) return drawn.error();
    } else {
        cairo_set_source_surface(cr.get(), drawing->get(), 0, 0);
        // The filter belongs to the source pattern, so it can be set only after the source is.
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_BEST);
        // The rectangle is in the drawing's coordinates, since the matrix is already in force;
        // filling just the box leaves out the faint pixels beyond it.
        cairo_rectangle(cr.get(), box->left, box->top, box->right - box->left, box->bottom - box->top);
        cairo_fill(cr.get());
    }
    // A cairo context keeps its first error and ignores later calls, so this one check covers the
    // drawing steps above.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        return Fail(source.string() + ": " + cairo_status_to_string(cairo_status(cr.get())));
    }
    QUORP_TRY(jpeg, EncodeJpeg(picture.get()));
    // A bitmap reports its framing scale: 1.8 means each source pixel spans 1.8 picture pixels,
    // and below 1 it was shrunk.
    return LevelPicture{std::move(*jpeg), vector ? 1.0 : framing.scale};
}

// Texture rows are packed RGBA, hence a stride of width * 4 and a pixel format other than that of
// cairo surfaces.
Result<std::vector<std::uint8_t>> ThumbnailJpeg(const Texture& picture) {
    const Texture thumbnail = ScaledToFit(picture, kThumbnailSize, picture.name);
    return EncodeJpeg(thumbnail.rgba.data(), thumbnail.width, thumbnail.width * 4, thumbnail.height,
                      TJPF_RGBA);
}

}  // namespace quorp
