/*
 * Draws a word-search scene: a 5 x 4 grid of letter tiles clipped to the rounded panel, then a
 * ring, a traced line and stickers that may spill over its edges. The tile positions come from one
 * lambda, which the ring and the traced line reuse to stay aligned with the grid.
 */
#include <array>
#include <string>

#include "tools/art/ad_scenes.h"

namespace quorp::art {
namespace {

constexpr int kColumns = 5, kRows = 4;
// The grid's letters; the second row is the one found.
constexpr std::array<const char*, kRows> kGrid = {"KWSFM", "QUORP", "ZETAH", "NXILJ"};
constexpr int kFoundRow = 1;

}  // namespace

Status PaintWordsScene(const Canvas& canvas, const ArtTools& tools, const Rect& area) {
    cairo_t* cr = canvas.cr();
    ClipToScenePanel(cr, area);
    // Radius 0 is enough because the clip already rounds the corners.
    FillRoundedGradient(cr, area, 0, Hex(0xF3EEFF), Hex(0xDCCFFF));
    constexpr double gap = 14;
    // Five tiles and four gaps fill the width between margins of 40: a panel 886 wide gives (886 -
    // 80 - 56) / 5 = 150.
    const double size = (area.w - 80 - gap * (kColumns - 1)) / kColumns;
    // Above the game's tile, which covers the foot of the panel.
    const double left = area.x + 40, top = area.y + 66;
    auto cell = [&](int row, int column) {
        return Rect{left + column * (size + gap), top + row * (size + gap), size, size};
    };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::string letter(1, kGrid[static_cast<std::size_t>(row)][column]);
            const TileLook look = row == kFoundRow ? TileLook::Revealed : TileLook::Key;
            Status drawn = PaintLetterTile(canvas, tools, cell(row, column), look, letter);
            if (!drawn) {
                // Balances the save in ClipToScenePanel, so a failed tile does not leave the
                // caller's context clipped.
                cairo_restore(cr);
                return drawn;
            }
        }
    }
    // The clip must end here, or the stickers would be cut off at the panel.
    cairo_restore(cr);

    // The ring round the found row, and a second line being traced down a column.
    cairo_set_line_width(cr, 10);
    const Rect found = cell(kFoundRow, 0);
    // The ring starts 10 left of the first tile, at area.x + 30, and a width of area.w - 60 ends
    // it 10 past the last one.
    RoundedRectPath(cr, {found.x - 10, found.y - 10, area.w - 60, size + 20}, (size + 20) / 2);
    SetColor(cr, Hex(0xFF7A00));
    cairo_stroke(cr);
    const Rect first = cell(2, 4), last = cell(3, 4);
    RoundedRectPath(cr, {first.x - 8, first.y - 8, size + 16, last.y + size - first.y + 16}, size / 2 + 8);
    SetColor(cr, Hex(0x17B3A6, 0.35));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x17A39A));
    cairo_stroke(cr);
    return PaintStickers(cr, tools,
                         {{"books", {40, 610, 220, 220}, -14},
                          {"pencil", {640, 20, 210, 210}, 8},
                          {"sparkles", {660, 660, 150, 150}, 0}});
}

}  // namespace quorp::art
