/*
 * Paints each listed UI picture on a fresh canvas and writes it out as PNG. The emoji package, the
 * font and the output folder are dealt with first, so a missing tool ends the run before a picture
 * is saved. The first failure ends the run, and pictures saved before it stay on disk.
 */
#include "tools/art/write_art.h"

#include <memory>
#include <system_error>
#include <vector>

#include "tools/art/contact_sheet.h"
#include "tools/art/ui_pictures.h"

namespace quorp::art {

Result<int> WriteUiPictures(const ArtOptions& options) {
    const EmojiLibrary emoji(options.nodeModules);
    if (Status installed = emoji.Check(); !installed) return installed.error();
    QUORP_TRY(text, TextMasks::Open(options.fontPath));
    const ArtTools tools{emoji, **text};

    const std::filesystem::path folder = options.outDir / kUiFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Fail(folder.string() + ": cannot create: " + error.message());

    // Kept only for the contact sheet.
    std::vector<std::unique_ptr<Canvas>> drawn;
    std::vector<SheetEntry> sheet;
    for (const UiPicture& picture : UiPictures()) {
        auto canvas = std::make_unique<Canvas>(picture.width, picture.height);
        if (Status painted = picture.paint(*canvas, tools); !painted)
            return Fail(picture.name + ": " + painted.error().message);
        if (Status saved = canvas->SavePng(folder / (picture.name + ".png")); !saved) return saved.error();
        if (!options.sheetPath.empty()) {
            // The entry holds a bare pointer, so the canvas moves into `drawn` and lives until the
            // sheet is saved. Moving the unique_ptr leaves the canvas at its address.
            sheet.push_back({picture.name, canvas.get()});
            drawn.push_back(std::move(canvas));
        }
    }
    if (!options.sheetPath.empty()) {
        if (Status saved = SaveContactSheet(sheet, tools.text, options.sheetPath); !saved)
            return saved.error();
    }
    return static_cast<int>(UiPictures().size());
}

}  // namespace quorp::art
