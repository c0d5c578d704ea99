#include "game/pack/check_game_pack.h"

#include <string>
#include <vector>

#include "game/pack/letter_check.h"
#include "game/pack/pack_check.h"

namespace quorp {
namespace {

void AddSection(std::string& message, const std::string& title, const std::vector<PackProblem>& problems) {
    if (problems.empty()) return;
    if (!message.empty()) message += "\n";
    message += title;
    for (const PackProblem& problem : problems) message += "\n  " + Describe(problem);
}

}  // namespace

Status CheckGameAssets(const std::filesystem::path& assets) {
    const std::filesystem::path pack = assets / "pack";
    std::string message;
    AddSection(message,
               "The level pack " + pack.string() + " is broken:", CheckPack(pack, PictureCheck::Header));
    AddSection(message,
               "The letter pictures in " + assets.string() + " are broken:", CheckLetterPictures(assets));
    if (message.empty()) return Ok{};
    return Fail(message);
}

}  // namespace quorp
