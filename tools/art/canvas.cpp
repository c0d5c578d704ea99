/*
 * Provides the drawing surface and the shape, gradient and shadow helpers. The path helper adds an
 * outline to the context's current path, and the fill helpers then set a source and consume that
 * path. A shadow takes a longer way: the shape is drawn into a separate alpha mask, blurred there,
 * and painted back through the mask in the shadow's colour. The blur works on raw bytes, so it is
 * bracketed by Cairo's flush and mark_dirty calls.
 */
#include "tools/art/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace quorp::art {
namespace {

// One box pass along a line of `count` samples `step` bytes apart; sums are integers, so the result
// does not depend on floating-point rounding.
void BoxPass(unsigned char* line, int count, int step, int radius, std::vector<unsigned char>& scratch) {
    // Results go to scratch first because the sliding sum still needs the original samples behind
    // it. The count must be at least 1 for the clamp to have a valid range.
    scratch.resize(static_cast<std::size_t>(count));
    const int window = 2 * radius + 1;
    int sum = 0;
    // Positions past either end repeat the edge sample, so the window has the same number of
    // samples everywhere.
    auto at = [&](int i) {
        return static_cast<int>(line[static_cast<std::ptrdiff_t>(std::clamp(i, 0, count - 1)) * step]);
    };
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < count; ++i) {
        // Adding half the window rounds to nearest: with a window of 3, a sum of 11 gives (11 + 1)
        // / 3 = 4.
        scratch[static_cast<std::size_t>(i)] = static_cast<unsigned char>((sum + window / 2) / window);
        // Slides the window by one, adding the sample that enters and dropping the one that
        // leaves, so the cost does not grow with the radius.
        sum += at(i + radius + 1) - at(i - radius);
    }
    for (int i = 0; i < count; ++i)
        line[static_cast<std::ptrdiff_t>(i) * step] = scratch[static_cast<std::size_t>(i)];
}

}  // namespace

// The context is made from the surface, so surface_ must stay declared before cr_ in the class.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      cr_(cairo_create(surface_.get()), cairo_destroy) {}

Status Canvas::SavePng(const std::filesystem::path& path) const {
    cairo_surface_flush(surface_.get());
    const cairo_status_t status = cairo_surface_write_to_png(surface_.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        return Fail(path.string() + ": cannot write: " + cairo_status_to_string(status));
    return Ok{};
}

void RoundedRectPath(cairo_t* cr, const Rect& rect, double radius) {
    // Limits the corner to half the shorter side: a 100 x 40 rectangle with radius 30 gets 20,
    // which makes its ends semicircles.
    const double r = std::min({radius, rect.w / 2, rect.h / 2});
    const double right = rect.x + rect.w, bottom = rect.y + rect.h;
    constexpr double quarter = std::numbers::pi / 2;
    // Starts a separate outline without clearing the path, so callers can combine several; the
    // arcs run clockwise and Cairo joins them with straight lines.
    cairo_new_sub_path(cr);
    cairo_arc(cr, right - r, rect.y + r, r, -quarter, 0);
    cairo_arc(cr, right - r, bottom - r, r, 0, quarter);
    cairo_arc(cr, rect.x + r, bottom - r, r, quarter, 2 * quarter);
    cairo_arc(cr, rect.x + r, rect.y + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

void SetColor(cairo_t* cr, const Rgba& color) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

void SetVerticalGradient(cairo_t* cr, const Rect& rect, const Rgba& top, const Rgba& bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, rect.y, 0, rect.y + rect.h);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    // The context holds its own reference to the pattern, so this gives up just the local one.
    cairo_pattern_destroy(gradient);
}

void FillRounded(cairo_t* cr, const Rect& rect, double radius, const Rgba& color) {
    RoundedRectPath(cr, rect, radius);
    SetColor(cr, color);
    cairo_fill(cr);
}

void FillRoundedGradient(cairo_t* cr, const Rect& rect, double radius, const Rgba& top, const Rgba& bottom) {
    RoundedRectPath(cr, rect, radius);
    SetVerticalGradient(cr, rect, top, bottom);
    cairo_fill(cr);
}

void DropShadow(const Canvas& canvas, const PathFn& path, double dx, double dy, int blur, const Rgba& color) {
    SurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, canvas.width(), canvas.height()),
                    cairo_surface_destroy);
    {
        ContextPtr cr(cairo_create(mask.get()), cairo_destroy);
        cairo_translate(cr.get(), dx, dy);
        // The callback must draw on the context it is given, which belongs to the mask and starts
        // with default settings apart from the offset.
        path(cr.get());
        cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
        cairo_fill(cr.get());
    }
    // Three passes of a third of the blur spread it by about the full amount: 16 gives radius 5
    // and a reach of 15 pixels. The minimum of 1 keeps small blurs from vanishing.
    BoxBlur(mask.get(), std::max(1, blur / 3));
    cairo_save(canvas.cr());
    SetColor(canvas.cr(), color);
    cairo_mask_surface(canvas.cr(), mask.get(), 0, 0);
    cairo_restore(canvas.cr());
}

void BoxBlur(cairo_surface_t* surface, int radius) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface),
              height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // ARGB32 has four interleaved bytes a pixel, and each is blurred on its own by stepping 4
    // bytes at a time.
    const int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) {
            for (int c = 0; c < channels; ++c)
                BoxPass(data + static_cast<std::ptrdiff_t>(y) * stride + c, width, channels, radius, scratch);
        }
        // Here x counts bytes, not pixels, so one loop covers the columns of all channels,
        // stepping a whole row at a time.
        for (int x = 0; x < width * channels; ++x) BoxPass(data + x, height, stride, radius, scratch);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace quorp::art
