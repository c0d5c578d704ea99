/*
 * Lays a set of pictures out in a grid of labelled cells on one checkered sheet and saves it as a
 * PNG. Each picture is shrunk to fit and centred in its cell, with its name in a strip beneath.
 * The file is written only after the last entry, so a label that fails to render leaves no new
 * sheet behind.
 */
#include "tools/art/contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace quorp::art {
namespace {

constexpr int kColumns = 8;
constexpr int kCell = 260;
constexpr int kLabel = 34;
constexpr int kPadding = 12;

}  // namespace

Status SaveContactSheet(const std::vector<SheetEntry>& entries, const TextMasks& text,
                        const std::filesystem::path& path) {
    // Rounds up so that a part-filled last row counts: 17 entries give (17 + 7) / 8 = 3 rows.
    const int rows = static_cast<int>((entries.size() + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kCell, rows * (kCell + kLabel));
    cairo_t* cr = sheet.cr();
    SetColor(cr, Hex(0x3A4556));
    cairo_paint(cr);
    SetColor(cr, Hex(0x465366));
    for (int y = 0; y < sheet.height(); y += 20) {
        // Every other row starts one square further right, which makes the checkers that show
        // through transparent parts.
        for (int x = (y / 20) % 2 * 20; x < sheet.width(); x += 40) cairo_rectangle(cr, x, y, 20, 20);
    }
    cairo_fill(cr);

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        const double cellX = column * kCell, cellY = row * (kCell + kLabel);
        const Canvas& picture = *entries[i].picture;
        const double fit = kCell - 2 * kPadding;
        // Capped at 1, so small pictures keep their size. One of 900 by 1350 gets 236 / 1350,
        // about 0.175, and comes out near 157 by 236.
        const double scale = std::min(1.0, fit / std::max(picture.width(), picture.height()));
        const double w = picture.width() * scale, h = picture.height() * scale;
        cairo_save(cr);
        cairo_translate(cr, cellX + (kCell - w) / 2, cellY + (kCell - h) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_paint(cr);
        cairo_restore(cr);

        QUORP_TRY(label, text.Render(entries[i].name, 18));
        const double labelWidth = cairo_image_surface_get_width(label->get());
        SetColor(cr, Hex(0xFFFFFF));
        // Drawn after the restore, in sheet pixels. The whole-pixel position keeps the letters
        // sharp.
        cairo_mask_surface(cr, label->get(), std::round(cellX + (kCell - labelWidth) / 2), cellY + kCell);
    }
    return sheet.SavePng(path);
}

}  // namespace quorp::art
