#pragma once
// The entries of one language's text table, read with their lines for the pack check and the
// pack builder: <string name="..."> children of every <resources> element, at any depth.
#include <string>
#include <string_view>
#include <vector>

#include "content/pack_problem.h"

namespace quorp {

struct TableEntry {
    std::string key;
    std::string value;  // all text below the element, entities decoded, nothing trimmed
    int line = 0;
};

// Entries in document order (a key given twice appears twice; the later one is the one the game
// reads). Faults (malformed XML, a <string> without a name) are added to `problems` under `file`.
std::vector<TableEntry> ReadTableEntries(std::string_view text, const std::string& file,
                                         std::vector<PackProblem>& problems);

}  // namespace quorp
