#pragma once
// Cairo drawing helpers of the UI pictures: an RGBA canvas, rounded shapes, gradients and soft
// shadows. Cairo's own antialiasing gives smooth edges; the shadow blur is integer arithmetic, so the
// same inputs give the same bytes.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/result.h"

namespace quorp::art {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an alpha of 0..1.
constexpr Rgba Hex(std::uint32_t rgb, double alpha = 1.0) {
    return {static_cast<double>((rgb >> 16) & 0xFF) / 255.0, static_cast<double>((rgb >> 8) & 0xFF) / 255.0,
            static_cast<double>(rgb & 0xFF) / 255.0, alpha};
}

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    Rect Inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    Rect Moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    double CentreX() const { return x + w / 2; }
    double CentreY() const { return y + h / 2; }
};

// A transparent ARGB32 picture with its drawing context.
class Canvas {
  public:
    Canvas(int width, int height);
    cairo_t* cr() const { return cr_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }
    Status SavePng(const std::filesystem::path& path) const;

  private:
    int width_, height_;
    SurfacePtr surface_;
    ContextPtr cr_;
};

using PathFn = std::function<void(cairo_t*)>;

void RoundedRectPath(cairo_t* cr, const Rect& rect, double radius);
void SetColor(cairo_t* cr, const Rgba& color);
// A top-to-bottom gradient across `rect`.
void SetVerticalGradient(cairo_t* cr, const Rect& rect, const Rgba& top, const Rgba& bottom);
void FillRounded(cairo_t* cr, const Rect& rect, double radius, const Rgba& color);
void FillRoundedGradient(cairo_t* cr, const Rect& rect, double radius, const Rgba& top, const Rgba& bottom);

// The shape traced by `path`, blurred by about `blur` pixels and painted in `color` at an offset.
void DropShadow(const Canvas& canvas, const PathFn& path, double dx, double dy, int blur, const Rgba& color);

// Blurs an A8 or ARGB32 surface in place: three box passes each way, close to a Gaussian.
void BoxBlur(cairo_surface_t* surface, int radius);

}  // namespace quorp::art
