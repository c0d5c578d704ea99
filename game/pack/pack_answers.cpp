/*
 * Reads one language's table whole, up to a size limit, and indexes its entries by key, leaving
 * out table faults.
 */
#include "game/pack/pack_answers.h"

#include <vector>

#include "core/files.h"
#include "game/pack/pack_layout.h"
#include "game/pack/text_table_entries.h"
#include "services/file_services.h"

namespace quorp {

std::map<std::string, PackAnswer> ReadPackAnswers(const std::filesystem::path& pack, int Lang) {
    std::map<std::string, PackAnswer> answers;
    Result<std::vector<std::uint8_t>> bytes =
        ReadWholeFile((pack / TextTableFile(Lang)).string(), kMaxPackagedFileBytes);
    if (!bytes) return answers;
    std::vector<PackProblem> ignored;
    for (TextEntry& entry :
         ReadTableEntries(std::string(bytes->begin(), bytes->end()), TextTableFile(Lang), ignored)) {
        // Assignment, not emplace, lets a later entry of a key replace the earlier one, value and
        // line together, so reports point at the entry in use.
        answers[entry.key] = {std::move(entry.value), entry.line};
    }
    return answers;
}

}  // namespace quorp
