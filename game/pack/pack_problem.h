#pragma once
// One fault found in a level pack, with its place so that whoever made the pack can fix it.
#include <string>

namespace quorp {

struct PackProblem {
    std::string file;  // relative to the pack: "text/fr.xml", "easy/lvl3.jpg"
    int line = 0;      // 1-based; 0 when the fault has no line
    std::string key;   // the text key concerned, or empty
    std::string message;

    bool operator==(const PackProblem&) const = default;
};

// "text/fr.xml:12: lvl03: ..." with the parts that are known.
std::string Describe(const PackProblem& problem);

}  // namespace quorp
