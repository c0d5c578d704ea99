/*
 * Finds emoji SVG files by name in one folder, draws them with librsvg and measures where their
 * visible pixels lie. Draw loads the file afresh on every call, so nothing is cached and the
 * folder path is the one piece of state. InkBox calls Draw on a canvas of its own and scans the
 * result; its fractions let a caller choose a box for a second Draw, with the same angle, that
 * centres the ink.
 */
#include "tools/art/emoji.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <numbers>

namespace quorp::art {

EmojiLibrary::EmojiLibrary(const std::filesystem::path& node_modules)
    : folder_(node_modules / "fluentui-emoji" / "icons" / "flat") {}

Status EmojiLibrary::Check() const {
    // The overload with an error code does not throw; a folder that cannot be examined counts as
    // not found.
    std::error_code error;
    if (!std::filesystem::is_directory(folder_, error)) {
        return Fail("Fluent emoji pictures not found at " + folder_.string() +
                    " (scripts/setup runs npm ci in tools/pack/sources)");
    }
    return Ok{};
}

Status EmojiLibrary::Draw(cairo_t* cr, const std::string& name, const Rect& box, double degrees) const {
    const std::filesystem::path file = folder_ / (name + ".svg");
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        std::string message = file.string() + ": " + (error ? error->message : "cannot be read");
        if (error) g_error_free(error);
        return Fail(message);
    }
    cairo_save(cr);
    // With the origin at the box's centre and the viewport laid evenly around it, the turn leaves
    // the centre in place. Cairo's y axis points down, so positive degrees turn clockwise.
    cairo_translate(cr, box.CentreX(), box.CentreY());
    cairo_rotate(cr, degrees * std::numbers::pi / 180);
    const RsvgRectangle viewport{-box.w / 2, -box.h / 2, box.w, box.h};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    // The state is restored and the handle released before the result is tested, so a failed
    // drawing leaves neither behind.
    cairo_restore(cr);
    g_object_unref(handle);
    if (!drawn) {
        std::string message = file.string() + ": " + (error ? error->message : "cannot be drawn");
        if (error) g_error_free(error);
        return Fail(message);
    }
    return Ok{};
}

Result<Rect> EmojiLibrary::InkBox(const std::string& name, double degrees) const {
    constexpr int kProbe = 256;
    constexpr int kVisibleAlpha = 8;  // fainter pixels are antialiasing dust
    Canvas probe(kProbe, kProbe);
    Status drawn = Draw(probe.cr(), name, {0, 0, kProbe, kProbe}, degrees);
    if (!drawn) return drawn.error();
    cairo_surface_flush(probe.surface());
    const unsigned char* data = cairo_image_surface_get_data(probe.surface());
    const int stride = cairo_image_surface_get_stride(probe.surface());
    // Starts as an inside-out box that the first visible pixel turns the right way round. Right
    // and bottom lie one past the last pixel: ink in columns 64 to 191 gives left 64 and right
    // 192, so x 0.25 and width 0.5.
    int left = kProbe, top = kProbe, right = 0, bottom = 0;
    for (int y = 0; y < kProbe; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < kProbe; ++x) {
            // The top byte of an ARGB32 pixel is its alpha.
            if (static_cast<int>(row[x] >> 24) < kVisibleAlpha) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    // Still inside out means that no pixel was visible. Failing here keeps a zero size from
    // PaintIcon, which divides by the larger side.
    if (right <= left) return Fail(name + ": nothing is drawn");
    return Rect{static_cast<double>(left) / kProbe, static_cast<double>(top) / kProbe,
                static_cast<double>(right - left) / kProbe, static_cast<double>(bottom - top) / kProbe};
}

}  // namespace quorp::art
