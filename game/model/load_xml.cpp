#include "game/model/load_xml.h"

#include "engine/packaging_error.h"
#include "game/model/special_characters.h"
#include "services/storage.h"

namespace quorp {

void LoadXml::Load(const Resources& resources) {
    tables_.clear();
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        const std::string name = "pack/text/" + ReturnLangString(lang);
        Result<Bytes> bytes = resources.Load(name);
        if (!bytes) throw PackagingError(name + ".xml: " + bytes.error().message);
        Result<TextTable> table = TextTable::Parse(std::string(bytes->begin(), bytes->end()), name + ".xml");
        if (!table) throw PackagingError(table.error().message);
        tables_.push_back(std::move(*table));
    }
}

std::string LoadXml::ReadXmlText(const std::string& level, int Lang) const {
    if (Lang < 0 || static_cast<std::size_t>(Lang) >= tables_.size()) return "";
    return tables_[static_cast<std::size_t>(Lang)].Lookup(level);
}

}  // namespace quorp
