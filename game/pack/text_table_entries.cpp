/*
 * Splits a table's entries into named ones, which are returned, and nameless ones, which become
 * problems.
 */
#include "game/pack/text_table_entries.h"

namespace quorp {

std::vector<TextEntry> ReadTableEntries(std::string_view text, const std::string& file,
                                        std::vector<PackProblem>& problems) {
    std::vector<TextEntry> entries;
    // Held back until the whole text is read: a malformed table then reports its XML fault alone,
    // and no entries, rather than faults from a partial reading.
    std::vector<PackProblem> nameless;
    const std::optional<XmlFault> fault = VisitTextEntries(text, [&](TextEntry&& entry) {
        if (entry.named) {
            entries.push_back(std::move(entry));
        } else {
            nameless.push_back({file, entry.line, "", "<string> without a name"});
        }
    });
    if (fault) {
        problems.push_back({file, fault->line, "", fault->description});
        return {};
    }
    problems.insert(problems.end(), nameless.begin(), nameless.end());
    return entries;
}

}  // namespace quorp
