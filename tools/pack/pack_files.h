#pragma once
// The text files of a built pack: the six text tables (UI texts then level answers), the manifest
// and the credits.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"
#include "game/model/special_characters.h"
#include "game/pack/pack_layout.h"
#include "game/pack/text_table_entries.h"
#include "tools/pack/picture_candidate.h"

namespace quorp {

using LevelsByMode = std::array<std::vector<PictureCandidate>, kModeCount>;

// The hand-written UI tables `<dir>/<code>.xml` of every language; a missing or broken one fails.
Result<std::array<std::vector<TextEntry>, kLanguageCount>> ReadUiTables(const std::filesystem::path& dir);

// The table of one language: its UI entries (level answers they may hold are left out) followed by
// the answer of every level.
std::string TextTableXml(const std::vector<TextEntry>& ui_entries, const LevelsByMode& levels, int Lang);

// Which picture each level shows, where it comes from and under which licence.
std::string CreditsText(const LevelsByMode& levels);

}  // namespace quorp
