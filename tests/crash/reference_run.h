#pragma once
// The reference run: the script fed to the game a command at a time, `wait`, `frames` and `type`
// split into single frames and keys, with the data folder read after each. Since the headless game
// is deterministic, it tells every state the save and the preferences pass through, grouped by the
// script's dumps.
#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"
#include "file_states.h"

namespace quorp {

// The states a file can be in while the game runs from one dump of the script to the next: the
// first is its state at the earlier dump (the old state), the others were written on the way.
struct StepStates {
    std::vector<FileBytes> saves;
    std::vector<FileBytes> prefs;
};

// steps[k]: from the k-th dump to the next (steps[0] from the start, with no files yet; the last
// one to the game's end).
struct Reference {
    std::vector<StepStates> steps;
};

// `game` is the command line of the game without its script options; the run uses `folder`.
Result<Reference> RunReference(const std::vector<std::string>& game, const std::vector<std::string>& script,
                               const std::filesystem::path& folder);

// The commands of a script file, without comments and blank lines.
Result<std::vector<std::string>> ReadScript(const std::filesystem::path& file);

}  // namespace quorp
