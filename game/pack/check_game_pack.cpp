/*
 * Tests that the pack is a folder, then runs the letter picture check on a second thread while the
 * pack check runs on this one. Each problem list becomes a titled section of one message, the
 * pack's before the letters'. An empty message is what counts as success, so a section without
 * problems must add no text.
 */
#include "game/pack/check_game_pack.h"

#include <string>
#include <system_error>
#include <thread>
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

Status CheckGameAssets(const std::filesystem::path& assets, const std::filesystem::path& pack) {
    std::error_code error;
    // The error_code overloads return false on a failed lookup instead of throwing, so an
    // unreachable path also ends in this message.
    if (!std::filesystem::is_directory(pack, error)) {
        return Fail("The level pack " + pack.string() +
                    (std::filesystem::exists(pack, error) ? " is not a folder" : " does not exist"));
    }
    // The letter pictures beside the pack: two hundred small files.
    std::vector<PackProblem> letterProblems;
    std::thread letters([&] { letterProblems = CheckLetterPictures(assets); });
    const std::vector<PackProblem> packProblems = CheckPack(pack, PictureCheck::Header);
    // Join before reading letterProblems: the thread writes it by reference.
    letters.join();
    std::string message;
    AddSection(message, "The level pack " + pack.string() + " is broken:", packProblems);
    AddSection(message, "The letter pictures in " + assets.string() + " are broken:", letterProblems);
    if (message.empty()) return Ok{};
    return Fail(message);
}

}  // namespace quorp
