#pragma once
// Draws every UI picture and saves it as PNG; software surfaces only, so no display is needed.
#include <filesystem>

#include "core/result.h"
#include "tools/art/text_mask.h"

namespace quorp::art {

// Where the screens load UI pictures from, below the assets folder.
inline constexpr const char* kUiFolder = "streamingAssetsPath/Ui";

struct ArtOptions {
    std::filesystem::path outDir;     // pictures go to outDir/streamingAssetsPath/Ui/
    std::filesystem::path sheetPath;  // when set, a contact sheet of every picture is saved there too
    std::filesystem::path fontPath = kDefaultFontPath;
    std::filesystem::path nodeModules = QUORP_ART_NPM_DIR;  // holds the fluentui-emoji package
};

// The number of pictures written.
Result<int> WriteUiPictures(const ArtOptions& options);

}  // namespace quorp::art
