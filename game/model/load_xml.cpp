/*
 * Loads language tables on demand and keeps them: ReadXmlText checks the language index, and Table
 * reads the file once.
 */
#include "game/model/load_xml.h"

#include "engine/packaging_error.h"
#include "services/storage.h"

namespace quorp {

void LoadXml::Load(const Resources& resources) {
    resources_ = &resources;
    // Loading again drops the parsed tables, which ends every reference ReadXmlText has handed
    // out.
    for (std::optional<TextTable>& table : tables_) table.reset();
}

const TextTable& LoadXml::Table(int lang) const {
    std::optional<TextTable>& table = tables_[static_cast<std::size_t>(lang)];
    if (table) return *table;
    const std::string name = "pack/text/" + ReturnLangString(lang);
    if (resources_ == nullptr) throw PackagingError(name + ".xml: the text tables are not loaded");
    Result<Bytes> bytes = resources_->Load(name);
    if (!bytes) throw PackagingError(name + ".xml: " + bytes.error().message);
    Result<TextTable> parsed = TextTable::Parse(std::string(bytes->begin(), bytes->end()), name + ".xml");
    if (!parsed) throw PackagingError(parsed.error().message);
    // Stored only after a successful parse, so a lookup that failed tries the file again next
    // time.
    return table.emplace(std::move(*parsed));
}

const std::string& LoadXml::ReadXmlText(std::string_view level, int Lang) const {
    static const std::string kNone;
    if (Lang < 0 || Lang >= kLanguageCount) return kNone;
    return Table(Lang).Lookup(level);
}

}  // namespace quorp
