/*
 * Turns the problem list of CheckPack into one Status: Ok when the list is empty, otherwise a
 * single failure with one indented line per problem.
 */
#include "app/check_game_pack.h"

#include "content/pack_check.h"

namespace quorp {

Status CheckGamePack(const std::filesystem::path& pack) {
    const std::vector<PackProblem> problems = CheckPack(pack);
    if (problems.empty()) return Ok{};
    std::string message = "The level pack " + pack.string() + " is broken:";
    for (const PackProblem& problem : problems) message += "\n  " + Describe(problem);
    return Fail(message);
}

}  // namespace quorp
