#pragma once
// The entries of one language's text table, read with their lines for the pack check and the
// pack builder, exactly as the game reads them.
#include <string>
#include <string_view>
#include <vector>

#include "game/model/text_table.h"
#include "game/pack/pack_problem.h"

namespace quorp {

// Named entries in lookup order (a key given twice appears twice; the later one is the one the
// game reads). Faults (malformed XML, a <string> without a name) are added to `problems` under `file`.
std::vector<TextEntry> ReadTableEntries(std::string_view text, const std::string& file,
                                        std::vector<PackProblem>& problems);

}  // namespace quorp
