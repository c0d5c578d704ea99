#pragma once
// The level answers a pack's text table holds, as the game reads them.
#include <filesystem>
#include <map>
#include <string>

namespace quorp {

struct PackAnswer {
    std::string value;
    int line = 0;  // of the table file
};

// Level key -> the answer the game reads (the last entry of the key) in language `Lang`'s table
// of `pack`; empty when the table cannot be read (the start-up check reports a malformed table).
std::map<std::string, PackAnswer> ReadPackAnswers(const std::filesystem::path& pack, int Lang);

}  // namespace quorp
