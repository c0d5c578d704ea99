#include "game/model/load_xml.h"

#include <future>
#include <string>
#include <vector>

#include "engine/packaging_error.h"
#include "game/model/special_characters.h"
#include "services/storage.h"

namespace quorp {

void LoadXml::Load(const Resources& resources) {
    tables_.clear();
    // Read in turn, parsed side by side: a table holds an answer for every level of the pack.
    std::vector<std::future<Result<TextTable>>> parsed;
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        const std::string name = "pack/text/" + ReturnLangString(lang);
        Result<Bytes> bytes = resources.Load(name);
        if (!bytes) {
            for (auto& table : parsed) table.wait();  // they read the bytes of the earlier tables
            throw PackagingError(name + ".xml: " + bytes.error().message);
        }
        parsed.push_back(
            std::async(std::launch::async, [text = std::string(bytes->begin(), bytes->end()), name] {
                return TextTable::Parse(text, name + ".xml");
            }));
    }
    for (auto& table : parsed) {
        Result<TextTable> done = table.get();
        if (!done) throw PackagingError(done.error().message);
        tables_.push_back(std::move(*done));
    }
}

std::string LoadXml::ReadXmlText(const std::string& level, int Lang) const {
    if (Lang < 0 || static_cast<std::size_t>(Lang) >= tables_.size()) return "";
    return tables_[static_cast<std::size_t>(Lang)].Lookup(level);
}

}  // namespace quorp
