// The posters of the maker's other games: the game's scene on a white panel, its tile over the
// panel's foot, five stars and the play button, on the tile's own colours.
#include "tools/art/ad_scenes.h"

namespace quorp::art {
namespace {

constexpr Rect kPanel{96, 92, 708, 708};
constexpr double kPanelRadius = 56, kPanelBorder = 18;
// Starts 40 above the panel's foot at 800 and shares its centre line, 450.
constexpr Rect kTile{315, 760, 270, 270};

Status PaintScene(const Canvas& canvas, const ArtTools& tools, OtherGame game, const Rect& area) {
    switch (game) {
        case OtherGame::Words:
            return PaintWordsScene(canvas, tools, area);
        case OtherGame::Puzzle:
            return PaintJigsawScene(canvas, tools, area);
        case OtherGame::Colours:
            return PaintColouringScene(canvas, tools, area);
    }
    // A game without a case above leaves the panel blank and still counts as success.
    return Ok{};
}

// A fixed number per game gives each poster its own scatter of sparkles, the same on every run.
std::uint64_t SeedOf(OtherGame game) {
    return 0x90A57E85ULL + static_cast<std::uint64_t>(game);
}

}  // namespace

Status PaintAdGame(const Canvas& canvas, const ArtTools& tools, OtherGame game) {
    cairo_t* cr = canvas.cr();
    const GameTile tile = TileOf(game);
    const Rect face = PaintPosterCard(canvas, tile.top, Darken(tile.bottom, 0.25), SeedOf(game));
    // The clip keeps the rays, 760 long from the panel's centre, off the card's white rim.
    cairo_save(cr);
    RoundedRectPath(cr, face, kPosterFaceRadius);
    cairo_clip(cr);
    PaintRays(cr, kPanel.CentreX(), kPanel.CentreY(), 760, 20, Hex(0xFFFFFF, 0.16));
    cairo_restore(cr);

    DropShadow(
        canvas, [](cairo_t* c) { RoundedRectPath(c, kPanel, kPanelRadius); }, 0, 10, 18, kShadow);
    FillRoundedGradient(cr, kPanel, kPanelRadius, Hex(0xFFFFFF), Hex(0xEDF2F9));
    // The border of 18 leaves the scene a 672 square. The tile has to follow, as it overlaps the
    // panel's foot.
    if (Status scene = PaintScene(canvas, tools, game, kPanel.Inset(kPanelBorder)); !scene) return scene;

    // Drawn at 240 and enlarged 1.125 times to fill the 270 box.
    Status icon = PaintScaled(canvas, 240, 240, kTile,
                              [&](const Canvas& piece) { return PaintOtherGame(piece, tools, game, ""); });
    if (!icon) return icon;
    if (Status stars = PaintStarRow(cr, tools, 450, 1082, 64); !stars) return stars;
    PaintPlayButton(canvas, {240, 1156, 420, 116});
    return Ok{};
}

}  // namespace quorp::art
