#include "tools/art/emoji.h"

#include <librsvg/rsvg.h>

#include <numbers>

namespace quorp::art {

EmojiLibrary::EmojiLibrary(const std::filesystem::path& node_modules)
    : folder_(node_modules / "fluentui-emoji" / "icons" / "flat") {}

Status EmojiLibrary::Check() const {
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
    cairo_translate(cr, box.CentreX(), box.CentreY());
    cairo_rotate(cr, degrees * std::numbers::pi / 180);
    const RsvgRectangle viewport{-box.w / 2, -box.h / 2, box.w, box.h};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_restore(cr);
    g_object_unref(handle);
    if (!drawn) {
        std::string message = file.string() + ": " + (error ? error->message : "cannot be drawn");
        if (error) g_error_free(error);
        return Fail(message);
    }
    return Ok{};
}

}  // namespace quorp::art
