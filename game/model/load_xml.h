#pragma once
// The localised text tables, one per language index (0 French, 1 English, 2 German, 3 Spanish,
// 4 Italian, 5 Portuguese), and the lookups every screen makes with the game's language.
#include <string>
#include <string_view>
#include <vector>

#include "game/model/text_table.h"

namespace quorp {

class Resources;

class LoadXml {
  public:
    // Loads and parses the six tables (resources "pack/text/<code>"); a missing or broken table is a
    // packaging error naming the file and line.
    void Load(const Resources& resources);

    // The text of a key in a language, or "" when there is none; it lives as long as the tables.
    const std::string& ReadXmlText(std::string_view level, int Lang) const;

  private:
    std::vector<TextTable> tables_;
};

}  // namespace quorp
