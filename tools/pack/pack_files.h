#pragma once
// The files of a made pack: the level pictures and their thumbnails, the six text tables (UI texts
// then level answers), the manifest and the credits; and the folder they go to.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "game/model/special_characters.h"
#include "game/pack/pack_layout.h"
#include "game/pack/text_table_entries.h"
#include "tools/pack/picture_candidate.h"

namespace quorp {

using LevelsByMode = std::array<std::vector<PictureCandidate>, kModeCount>;
using UiTables = std::array<std::vector<TextEntry>, kLanguageCount>;

// A level's JPEG files, as they are written.
struct LevelPictureFiles {
    std::vector<std::uint8_t> picture;
    std::vector<std::uint8_t> thumbnail;
};
using PictureFilesByMode = std::array<std::vector<LevelPictureFiles>, kModeCount>;

// The hand-written UI tables `<dir>/<code>.xml` of every language; a missing or broken one fails.
Result<UiTables> ReadUiTables(const std::filesystem::path& dir);

// An existing folder with files is left alone rather than mixed with: a pack goes to a new or
// empty folder.
Status RefuseFilledFolder(const std::filesystem::path& out);

// Writes the whole pack into `dir`, making its folders: `pictures[m][i]` and `levels[m][i]` are
// level i of mode m, the manifest counts them, `credits` is CREDITS.txt.
Status WritePackFiles(const std::filesystem::path& dir, const LevelsByMode& levels,
                      const PictureFilesByMode& pictures, const UiTables& ui_tables,
                      const std::string& credits);

// The table of one language: its UI entries (level answers they may hold are left out) followed by
// the answer of every level.
std::string TextTableXml(const std::vector<TextEntry>& ui_entries, const LevelsByMode& levels, int Lang);

// `header`, then which picture each level shows and where it comes from (each level's credit).
std::string CreditsText(std::string_view header, const LevelsByMode& levels);

}  // namespace quorp
