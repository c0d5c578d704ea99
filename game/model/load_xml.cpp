#include "game/model/load_xml.h"

#include "engine/template.h"
#include "engine/describe.h"
#include "engine/packaging_error.h"
#include "engine/single_instance.h"
#include "game/model/special_characters.h"
#include "services/storage.h"

namespace quorp {

void LoadXml::Load(const Resources& resources) {
    GameAsset.clear();
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        const std::string name = TablesFolder + "/" + ReturnLangString(lang);
        Result<Bytes> bytes = resources.Load(name);
        if (!bytes) throw PackagingError(name + ".xml: " + bytes.error().message);
        GameAsset.emplace_back(bytes->begin(), bytes->end());
    }
    ParseTables();
}

void LoadXml::ParseTables() {
    tables_.clear();
    if (GameAsset.size() != kLanguageCount) {
        throw PackagingError(TablesFolder + ": " + std::to_string(GameAsset.size()) +
                             " text tables, the game has " + std::to_string(kLanguageCount) + " languages");
    }
    for (std::size_t lang = 0; lang < GameAsset.size(); ++lang) {
        const std::string file = TablesFolder + "/" + ReturnLangString(static_cast<int>(lang)) + ".xml";
        Result<TextTable> table = TextTable::Parse(GameAsset[lang], file);
        if (!table) throw PackagingError(table.error().message);
        tables_.emplace_back(std::move(*table));
    }
}

std::string LoadXml::ReadXmlText(const std::string& level, int Lang) const {
    if (Lang < 0 || static_cast<std::size_t>(Lang) >= tables_.size() || !tables_[Lang]) return "";
    return tables_[static_cast<std::size_t>(Lang)]->Lookup(level);
}

}  // namespace quorp
