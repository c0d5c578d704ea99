/*
 * Joins the known parts of a fault into one line, skipping a line of 0 and an empty key.
 */
#include "game/pack/pack_problem.h"

namespace quorp {

std::string Describe(const PackProblem& problem) {
    std::string text = problem.file;
    if (problem.line > 0) text += ":" + std::to_string(problem.line);
    text += ": ";
    if (!problem.key.empty()) text += problem.key + ": ";
    return text + problem.message;
}

}  // namespace quorp
