#pragma once
// The painters of the UI pictures, one per kind; each draws onto a transparent canvas of the
// picture's size (see ui_pictures.cpp for names, sizes and nine-slice borders).
#include <string>

#include "core/result.h"
#include "tools/art/canvas.h"
#include "tools/art/emoji.h"
#include "tools/art/raised.h"
#include "tools/art/text_mask.h"

namespace quorp::art {

struct ArtTools {
    const EmojiLibrary& emoji;
    const TextMasks& text;
};

// chrome_painters.cpp: the pieces of dialogs and menus.
enum class ButtonColor { Main, Second, Grey };
void PaintPanel(const Canvas& canvas);
void PaintButton(const Canvas& canvas, ButtonColor color, bool pressed);
void PaintRoundButton(const Canvas& canvas, bool pressed);
void PaintChip(const Canvas& canvas, bool pressed);
void PaintSwitch(const Canvas& canvas, bool on);
void PaintHeader(const Canvas& canvas);

// offer_painters.cpp: the pieces of the bonus menu's offers: a disc sunk into a button's face behind
// its icon, and the red play badge that marks the video offers.
void PaintIconPlate(const Canvas& canvas);
void PaintPlayBadge(const Canvas& canvas);

// icon_painters.cpp: a Fluent emoji centred on the canvas, turned, and struck through when `slashed`.
Status PaintIcon(const Canvas& canvas, const ArtTools& tools, const std::string& emoji, bool slashed,
                 double degrees = 0);
// The same emoji in greys: an unlit or unavailable look of an icon.
Status PaintGreyIcon(const Canvas& canvas, const ArtTools& tools, const std::string& emoji);

// card_painters.cpp: the level picture's frame and stand-in, the win ribbon, the mode buttons.
enum class Mode { Easy, Medium, Hard, Special };
// Each mode's colours: its button, and its medal on the house-ad poster.
RaisedColors ModeColors(Mode mode);
// A mode's emblem centred on (x, y): one to three stars for the levels of difficulty, a crown for
// the special mode; scale 1 is the size on the title's mode buttons.
Status DrawModeEmblem(cairo_t* cr, const ArtTools& tools, Mode mode, double x, double y, double scale);
void PaintFrame(const Canvas& canvas);
void PaintNoPicture(const Canvas& canvas);
void PaintWinBanner(const Canvas& canvas);
Status PaintModeButton(const Canvas& canvas, const ArtTools& tools, Mode mode);
Status PaintModeLocked(const Canvas& canvas, const ArtTools& tools);

// brand_painters.cpp: the background, the title and the tiles of the maker's other games.
enum class OtherGame { Words, Puzzle, Colours };
// A game's tile: its emoji and the two ends of its gradient.
struct GameTile {
    const char* emoji;
    Rgba top, bottom;
};
GameTile TileOf(OtherGame game);
void PaintBackground(const Canvas& canvas);
Status PaintLogo(const Canvas& canvas, const ArtTools& tools);
// `word` is written under the icon when not empty.
Status PaintOtherGame(const Canvas& canvas, const ArtTools& tools, OtherGame game, const std::string& word);

// app_icon_painter.cpp: the game's icon for the desktop's menus and the window; square, any size.
Status PaintAppIcon(const Canvas& canvas, const ArtTools& tools);

// ad_painters.cpp: the house-ad network's posters (the game's modes, each other game), its close
// button and its banner strip.
Status PaintAdModes(const Canvas& canvas, const ArtTools& tools);
Status PaintAdGame(const Canvas& canvas, const ArtTools& tools, OtherGame game);
void PaintAdClose(const Canvas& canvas);
Status PaintAdBanner(const Canvas& canvas, const ArtTools& tools);

}  // namespace quorp::art
