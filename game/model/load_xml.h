#pragma once
// The localised text tables, one per language index (0 French, 1 English, 2 German, 3 Spanish,
// 4 Italian, 5 Portuguese), and the lookups every screen makes with the game's language.
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "game/model/text_table.h"

namespace quorp {

class Resources;

class LoadXml {
  public:
    // The whole text of each language's table, by language index.
    std::vector<std::string> GameAsset;
    // Where the tables are packaged (resource names "<TablesFolder>/<code>").
    std::string TablesFolder = "pack/text";

    // Loads and parses the six tables; a missing or broken table is a packaging error.
    void Load(const Resources& resources);

    // The text of a key in a language, or "" when there is none.
    std::string ReadXmlText(const std::string& level, int Lang) const;
    std::string ReadXmlImage(const std::string& Images, int Lang) const { return ReadXmlText(Images, Lang); }

    // Parses tables given as text (for callers that fill GameAsset themselves); throws
    // PackagingError naming the file and line of a broken one.
    void ParseTables();

  private:
    std::vector<std::optional<TextTable>> tables_;
};

}  // namespace quorp
