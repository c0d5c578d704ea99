#pragma once
// The localised text tables, one per language index (0 French, 1 English, 2 German, 3 Spanish,
// 4 Italian, 5 Portuguese), and the lookups every screen makes with the game's language.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/model/special_characters.h"
#include "game/model/text_table.h"

namespace quorp {

class Resources;

class LoadXml {
  public:
    // Takes the tables from `resources` (resources "pack/text/<code>"). Each is read and parsed at its
    // first lookup: a start needs only the player's language, and a big pack's tables are long. A
    // missing or broken table is a packaging error naming the file and line, met at that lookup (the
    // start-up check refuses such a pack before the game starts). `resources` outlives the tables.
    void Load(const Resources& resources);

    // The text of a key in a language, or "" when there is none; it lives as long as the tables.
    const std::string& ReadXmlText(std::string_view level, int Lang) const;

  private:
    const TextTable& Table(int lang) const;

    const Resources* resources_ = nullptr;
    // Filled on the game's one thread, at the first lookup of each language.
    mutable std::array<std::optional<TextTable>, kLanguageCount> tables_;
};

}  // namespace quorp
