#pragma once
// Draws every letter picture with SDL2_ttf and saves them as PNG files; software surfaces only,
// so no display is needed.
#include <filesystem>

#include "core/result.h"

namespace quorp::letters {

// From Debian's fonts-dejavu-core.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct LettersOptions {
    std::filesystem::path outDir;  // pictures go to outDir/streamingAssetsPath/Letters/
    std::filesystem::path fontPath = kDefaultFontPath;
};

// The number of pictures written.
Result<int> WriteLetterPictures(const LettersOptions& options);

}  // namespace quorp::letters
