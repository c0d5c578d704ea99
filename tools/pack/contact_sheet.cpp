/*
 * Draws all levels of a pack onto one PNG sheet, so that their first views can be judged side by
 * side. DrawContactSheet lists the levels from the manifest and calls DrawLevel once for each,
 * with its place in the list as the cell number. DrawLevel decodes the picture, draws the first
 * view beside the picture it comes from and labels the pair. All cells share one cairo context, so
 * each drawing step sets the colour it needs and DrawTile restores the state it changes. The sheet
 * is encoded only after every level has been drawn.
 */
#include "tools/pack/contact_sheet.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/formats.h"
#include "game/pack/first_view.h"
#include "game/pack/manifest.h"
#include "game/pack/pack_answers.h"
#include "game/pack/pack_layout.h"
#include "game/pack/picture_file.h"

namespace quorp {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr int kLabelHeight = 20;
// Two tiles side by side, with a gap to the left, between them and to the right.
constexpr int kCellWidth = 2 * kSheetTile + 3 * kSheetGap;
// A gap, the tile, the label strip and another gap, from top to bottom.
constexpr int kCellHeight = kSheetTile + kLabelHeight + 2 * kSheetGap;
constexpr int kEnglish = 1;

// The mode indexes kModeFolders and the manifest's NumberOfLevel; the index counts from 0 within
// the mode.
struct Level {
    int mode, index;
};

// The decoded picture as a cairo surface of its own pixels.
Surface ToSurface(const Texture& picture) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height),
                    cairo_surface_destroy);
    // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards, or
    // it may work from stale contents.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
            // RGB24 keeps each pixel in a native 32-bit integer with red in bits 16 to 23, green
            // in 8 to 15 and blue in 0 to 7. The bytes 255, 128, 0 become 0xFF8000; alpha is
            // dropped.
            row[x] = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Draws the square `from` of `picture` into the tile at (x, y).
void DrawTile(cairo_t* cr, cairo_surface_t* picture, const ViewSquare& from, double x, double y) {
    cairo_save(cr);
    // The clip is needed because cairo_paint fills everything it can reach, and the picture
    // usually extends past the chosen square.
    cairo_rectangle(cr, x, y, kSheetTile, kSheetTile);
    cairo_clip(cr);
    // Translating before scaling keeps x and y in sheet pixels. The source offset comes after the
    // scale, so it is in picture pixels: column from.left lands on x, and from.left + from.side on
    // x + kSheetTile.
    cairo_translate(cr, x, y);
    cairo_scale(cr, static_cast<double>(kSheetTile) / from.side, static_cast<double>(kSheetTile) / from.side);
    cairo_set_source_surface(cr, picture, -from.left, -from.top);
    // The filter belongs to the current source, so it has to be set after cairo_set_source_surface
    // has replaced that source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

Status DrawLevel(cairo_t* cr, const std::filesystem::path& pack, const Level& level,
                 const std::string& answer, float zoom, int cell) {
    const std::filesystem::path path = LevelPicturePath(pack, level.mode, level.index);
    const std::string file = path.lexically_relative(pack).generic_string();
    QUORP_TRY(bytes, ReadPictureFile(path, "level picture"));
    Result<Texture> pixels = DecodeJpegPixels(*bytes);
    if (!pixels) return Fail(file + ": " + pixels.error().message);
    const ViewSquare first_view = FirstViewSquare(*pixels, zoom);
    const double share = CommonColourShare(*pixels, first_view);
    const Surface picture = ToSurface(*pixels);

    // Cells fill row by row: the remainder picks the column and the integer quotient the row, so
    // cell kSheetColumns opens the second row.
    const double x = (cell % kSheetColumns) * kCellWidth + kSheetGap,
                 y = (cell / kSheetColumns) * kCellHeight + kSheetGap;
    DrawTile(cr, picture.get(), first_view, x, y);
    // Takes the top-left square whose side is the picture's shorter one, so a picture that isn't
    // square is cut at the right or at the bottom.
    DrawTile(cr, picture.get(), {0, 0, std::min(pixels->width, pixels->height)}, x + kSheetTile + kSheetGap,
             y);
    // the first view's place on the whole picture
    const double to_tile = static_cast<double>(kSheetTile) / std::min(pixels->width, pixels->height);
    cairo_set_source_rgb(cr, 0.1, 0.4, 0.9);
    cairo_set_line_width(cr, 1);
    // The half-pixel shift centres the 1-pixel line on whole pixels, which keeps it sharp. A
    // square from 10 to 50 is traced from 10.5 to 49.5, so the stroke covers exactly 10 to 50.
    cairo_rectangle(cr, x + kSheetTile + kSheetGap + first_view.left * to_tile + 0.5,
                    y + first_view.top * to_tile + 0.5, first_view.side * to_tile - 1,
                    first_view.side * to_tile - 1);
    cairo_stroke(cr);

    // A share of 0.071 reads 8%. Subtracting 1e-9 absorbs floating-point noise: 0.07 * 100 comes
    // out slightly above 7 and would otherwise read 8%.
    char percent[8];
    // rounded up, so that a share just over the fair limit does not read as the limit itself
    std::snprintf(percent, sizeof percent, "%d%%", static_cast<int>(std::ceil(share * 100 - 1e-9)));
    const std::string label = std::string(kModeFolders[level.mode]) + " " + std::to_string(level.index) +
                              "  " + answer + "  " + percent;
    // The colour is decided by the unrounded share, not by the printed percentage.
    IsFairFirstView(share) ? cairo_set_source_rgb(cr, 0.1, 0.1, 0.1)
                           : cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
    // The y given here is the text's baseline; 5 pixels below it leave room for descending
    // letters.
    cairo_move_to(cr, x, y + kSheetTile + kLabelHeight - 5);
    cairo_show_text(cr, label.c_str());
    return Ok{};
}

// Cairo hands over the PNG in pieces. Reporting a failed stream as a write error makes the
// caller's PNG call fail as well.
cairo_status_t WriteToStream(void* stream, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::ofstream*>(stream);
    out->write(reinterpret_cast<const char*>(data), length);
    return *out ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

Status DrawContactSheet(const std::filesystem::path& pack, float zoom, const std::filesystem::path& out,
                        std::ostream& progress) {
    Result<PackManifest> manifest = ReadManifest(pack);
    if (!manifest) return Fail(pack.string() + " is no level pack: " + manifest.error().message);
    std::vector<Level> levels;
    for (int m = 0; m < kModeCount; ++m) {
        // NumberOfLevel serves as the last index, not as a count: a value of 4 gives the five
        // levels 0 to 4.
        for (int index = 0; index <= manifest->NumberOfLevel[m]; ++index) levels.push_back({m, index});
    }
    // Opened before the drawing, so an unwritable path fails early. It also empties an existing
    // file, which therefore stays empty if a level fails later.
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    if (!file) return Fail(out.string() + ": cannot be written");
    const std::map<std::string, PackAnswer> answers = ReadPackAnswers(pack, kEnglish);

    // Rounds up so that a part-filled last row gets its space: with 4 columns, 9 levels need (9 +
    // 3) / 4 = 3 rows.
    const int rows = (static_cast<int>(levels.size()) + kSheetColumns - 1) / kSheetColumns;
    Surface sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetColumns * kCellWidth, rows * kCellHeight),
        cairo_surface_destroy);
    Context cr(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr.get(), 12);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A level without an entry is still drawn, with "?" as its answer.
        auto found = answers.find(LevelAnswerKey(levels[i].mode, levels[i].index));
        if (Status drawn =
                DrawLevel(cr.get(), pack, levels[i], found == answers.end() ? "?" : found->second.value, zoom,
                          static_cast<int>(i));
            !drawn) {
            return drawn;
        }
        // Reports when another tenth of the levels is done: with 25 levels, first after 3, 5 and
        // 8. With ten or fewer, every level is reported.
        if ((i + 1) * 10 / levels.size() != i * 10 / levels.size())
            progress << "sheet " << i + 1 << "/" << levels.size() << "\n" << std::flush;
    }
    // A cairo context keeps its first error and ignores later drawing, so one check after the loop
    // covers all the cells.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        return Fail(out.string() + ": " + cairo_status_to_string(cairo_status(cr.get())));
    if (cairo_surface_write_to_png_stream(sheet.get(), WriteToStream, &file) != CAIRO_STATUS_SUCCESS)
        return Fail(out.string() + ": cannot be written");
    // Closing flushes what is still buffered, so a full disk may show up only here; the stream is
    // checked again for that reason.
    file.close();
    if (!file) return Fail(out.string() + ": cannot be written");
    return Ok{};
}

}  // namespace quorp
