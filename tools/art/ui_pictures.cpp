/*
 * Holds the table that pairs each UI picture's name, size and slice border with a function that
 * paints it. The small factories at the top bind a painter's extra arguments into a closure, so
 * that painters of different shapes all fit one signature taking a canvas and the shared tools.
 * UiPictures builds the table once and hands out the same list on each call; nothing is drawn
 * until a caller runs an entry's paint function on a canvas of that entry's size.
 */
#include "tools/art/ui_pictures.h"

namespace quorp::art {
namespace {

using Paint = std::function<Status(const Canvas&, const ArtTools&)>;

// Painters that cannot fail, adapted to the table's signature.
Paint Always(std::function<void(const Canvas&)> paint) {
    // The painter is moved into the closure, which outlives this call inside the table.
    return [paint = std::move(paint)](const Canvas& canvas, const ArtTools&) -> Status {
        paint(canvas);
        return Ok{};
    };
}

Paint Icon(std::string emoji, bool slashed = false, double degrees = 0) {
    // Captures by copy, since the arguments are gone by the time the table's entry is painted. A
    // painting failure is passed on through the returned Status.
    return [=](const Canvas& canvas, const ArtTools& tools) {
        return PaintIcon(canvas, tools, emoji, slashed, degrees);
    };
}

Paint Button(ButtonColor color, bool pressed) {
    return Always([=](const Canvas& canvas) { PaintButton(canvas, color, pressed); });
}

Paint ModeButton(Mode mode) {
    return [=](const Canvas& canvas, const ArtTools& tools) { return PaintModeButton(canvas, tools, mode); };
}

// The word is optional: only the entries made per language give one, and the others pass an empty
// string on to the painter.
Paint Game(OtherGame game, std::string word = "") {
    return [=](const Canvas& canvas, const ArtTools& tools) {
        return PaintOtherGame(canvas, tools, game, word);
    };
}

Paint AdGame(OtherGame game) {
    return [=](const Canvas& canvas, const ArtTools& tools) { return PaintAdGame(canvas, tools, game); };
}

// Slice borders (left bottom right top) cover each picture's rounded corners, its shadow and, for
// raised pieces, the lip under the face, so that a pressed and an unpressed look stretch alike.
constexpr SliceBorder kNone{};
// For the 160 x 160 panel this leaves 160 - 72 - 72 = 16 columns and 160 - 72 - 76 = 12 rows in
// the middle to stretch. Borders that met or overlapped would leave nothing to stretch.
constexpr SliceBorder kPanelSlice{72, 72, 72, 76};
// Shared by the pressed and unpressed buttons of every colour, so swapping the picture does not
// move the borders; 32 columns and 32 rows of the 160 remain to stretch.
constexpr SliceBorder kButtonSlice{64, 72, 64, 56};
// On a 128 x 128 chip, 24 columns and 20 rows remain between the borders.
constexpr SliceBorder kChipSlice{52, 60, 52, 48};
// With no top border, the stretched part of the 200-pixel-high header is its upper 120 rows, and
// only the lower 80 keep their height.
constexpr SliceBorder kHeaderSlice{64, 80, 64, 0};
// Leaves 824 columns and 576 rows of the 1000 x 760 frame to stretch.
constexpr SliceBorder kFrameSlice{88, 96, 88, 88};
// Only the two ends are fixed: of 1000 columns the middle 480 stretch, and with no top or bottom
// border the full height scales as one.
constexpr SliceBorder kBannerSlice{260, 0, 260, 0};
// The mode buttons' left border holds the whole badge, so a longer button does not stretch it.
constexpr SliceBorder kModeSlice{212, 80, 72, 72};

}  // namespace

// The list is built on the first call and lives until the program ends, so references to it and to
// its entries stay valid. Its order is the order in which WriteUiPictures draws and saves. A name
// becomes a file name there, so two entries with the same name would overwrite each other.
const std::vector<UiPicture>& UiPictures() {
    static const std::vector<UiPicture> pictures = {
        {"Background", 1080, 1920, kNone, Always(PaintBackground)},
        {"Panel", 160, 160, kPanelSlice, Always(PaintPanel)},
        {"ButtonMain", 160, 160, kButtonSlice, Button(ButtonColor::Main, false)},
        {"ButtonMainPressed", 160, 160, kButtonSlice, Button(ButtonColor::Main, true)},
        {"ButtonSecond", 160, 160, kButtonSlice, Button(ButtonColor::Second, false)},
        {"ButtonSecondPressed", 160, 160, kButtonSlice, Button(ButtonColor::Second, true)},
        {"ButtonGrey", 160, 160, kButtonSlice, Button(ButtonColor::Grey, false)},
        {"Header", 1080, 200, kHeaderSlice, Always(PaintHeader)},
        {"StarIcon", 160, 160, kNone, Icon("star")},
        {"Bulb", 160, 160, kNone, Icon("light-bulb")},
        {"Magnifier", 160, 160, kNone, Icon("magnifying-glass-tilted-left")},
        {"Lock", 160, 160, kNone, Icon("locked")},
        {"Gear", 160, 160, kNone, Icon("gear")},
        {"Speaker", 160, 160, kNone, Icon("speaker-high-volume")},
        {"SpeakerOff", 160, 160, kNone, Icon("speaker-high-volume", true)},
        {"MusicNote", 160, 160, kNone, Icon("musical-note")},
        {"MusicOff", 160, 160, kNone, Icon("musical-note", true)},
        {"Vibration", 160, 160, kNone, Icon("vibration-mode")},
        {"Hand", 160, 160, kNone, Icon("backhand-index-pointing-down-default", false, 12)},
        {"BackArrow", 160, 160, kNone, Icon("left-arrow")},
        {"Trophy", 160, 160, kNone, Icon("trophy")},
        {"Film", 160, 160, kNone, Icon("clapper-board")},
        {"Sparkles", 160, 160, kNone, Icon("sparkles")},
        {"IconPlate", 160, 160, kNone, Always(PaintIconPlate)},
        {"PlayBadge", 96, 96, kNone, Always(PaintPlayBadge)},
        {"RoundButton", 200, 200, kNone, Always([](const Canvas& c) { PaintRoundButton(c, false); })},
        {"RoundButtonPressed", 200, 200, kNone, Always([](const Canvas& c) { PaintRoundButton(c, true); })},
        {"Frame", 1000, 760, kFrameSlice, Always(PaintFrame)},
        {"NoPicture", 1000, 760, kNone, Always(PaintNoPicture)},
        {"WinBanner", 1000, 360, kBannerSlice, Always(PaintWinBanner)},
        {"ModeEasy", 900, 220, kModeSlice, ModeButton(Mode::Easy)},
        {"ModeMedium", 900, 220, kModeSlice, ModeButton(Mode::Medium)},
        {"ModeHard", 900, 220, kModeSlice, ModeButton(Mode::Hard)},
        {"ModeSpecial", 900, 220, kModeSlice, ModeButton(Mode::Special)},
        {"ModeLocked", 900, 220, kNone, PaintModeLocked},
        {"Logo", 900, 360, kNone, PaintLogo},
        {"OtherGameA_fr", 240, 240, kNone, Game(OtherGame::Words, "Mots")},
        {"OtherGameA_en", 240, 240, kNone, Game(OtherGame::Words, "Words")},
        {"OtherGameA_de", 240, 240, kNone, Game(OtherGame::Words, "Wörter")},
        {"OtherGameA_es", 240, 240, kNone, Game(OtherGame::Words, "Palabras")},
        {"OtherGameA_it", 240, 240, kNone, Game(OtherGame::Words, "Parole")},
        {"OtherGameA_pt", 240, 240, kNone, Game(OtherGame::Words, "Palavras")},
        {"OtherGameB", 240, 240, kNone, Game(OtherGame::Puzzle)},
        {"OtherGameC", 240, 240, kNone, Game(OtherGame::Colours)},
        {"Chip", 128, 128, kChipSlice, Always([](const Canvas& c) { PaintChip(c, false); })},
        {"ChipPressed", 128, 128, kChipSlice, Always([](const Canvas& c) { PaintChip(c, true); })},
        {"SwitchOn", 200, 110, kNone, Always([](const Canvas& c) { PaintSwitch(c, true); })},
        {"SwitchOff", 200, 110, kNone, Always([](const Canvas& c) { PaintSwitch(c, false); })},
        {"StarOn", 200, 200, kNone, Icon("star")},
        {"StarOff", 200, 200, kNone,
         [](const Canvas& c, const ArtTools& tools) { return PaintGreyIcon(c, tools, "star"); }},
        {"AdModes", 900, 1350, kNone, PaintAdModes},
        {"AdGameWords", 900, 1350, kNone, AdGame(OtherGame::Words)},
        {"AdGamePuzzle", 900, 1350, kNone, AdGame(OtherGame::Puzzle)},
        {"AdGameColours", 900, 1350, kNone, AdGame(OtherGame::Colours)},
        {"AdClose", 130, 130, kNone, Always(PaintAdClose)},
        {"AdBanner", 1080, 160, kNone, PaintAdBanner},
        {"AppIcon48", 48, 48, kNone, PaintAppIcon},
        {"AppIcon128", 128, 128, kNone, PaintAppIcon},
        {"AppIcon256", 256, 256, kNone, PaintAppIcon},
    };
    return pictures;
}

}  // namespace quorp::art
