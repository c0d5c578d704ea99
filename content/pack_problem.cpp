/*
 * Formats a pack problem as "file:line: key: message", dropping an unset line or key, and counts
 * newlines before an offset to give a line number from 1.
 */
#include "content/pack_problem.h"

#include <algorithm>

namespace quorp {

std::string Describe(const PackProblem& problem) {
    std::string text = problem.file;
    if (problem.line > 0) text += ":" + std::to_string(problem.line);
    text += ": ";
    if (!problem.key.empty()) text += problem.key + ": ";
    return text + problem.message;
}

int LineAtOffset(std::string_view text, std::ptrdiff_t offset) {
    // Out-of-range offsets count as the nearest end.
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

}  // namespace quorp
