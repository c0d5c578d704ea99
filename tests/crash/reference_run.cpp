/*
 * Drives one game in lockstep to learn which file states each step can show. RunReference cuts a
 * script line into parts with Split, sends each with a dump, waits for the reply line, reads the
 * folder, and lets Note append what changed. The script's own dumps are not sent but open the next
 * step. The folder must hold neither file at the start, since the first step begins with both
 * missing.
 */
#include "reference_run.h"

#include <sys/wait.h>

#include <cmath>
#include <fstream>

#include "game_process.h"

namespace quorp {
namespace {

constexpr auto kLongestCommand = std::chrono::seconds(60);

void Note(std::vector<FileBytes>& states, const FileBytes& now) {
    // Compares with the last entry alone, so A, B, A is kept as three states. The list must not be
    // empty; RunReference starts each one with an entry.
    if (states.back() != now) states.push_back(now);
}

// The command as single frames and keys, each a command of its own.
std::vector<std::string> Split(const std::string& command) {
    const std::size_t space = command.find(' ');
    const std::string verb = command.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : command.substr(space + 1);
    long frames = -1;
    // At 60 frames a second, "wait 0.5" becomes 30 times "frames 1".
    if (verb == "wait") frames = std::lround(std::stod(rest) * 60);
    if (verb == "frames") frames = std::stol(rest);
    if (frames >= 0) return std::vector<std::string>(static_cast<std::size_t>(frames), "frames 1");
    if (verb != "type") return {command};
    std::vector<std::string> keys;
    for (std::size_t at = 0; at < rest.size();) {
        std::size_t length = 1;
        // "type a{{{up}" gives the keys a, {{ and {up}: the doubled brace is tested first, or it
        // would be taken for the start of a name.
        if (rest.compare(at, 2, "{{") == 0)
            length = 2;
        else if (rest[at] == '{')
            length = rest.find('}', at) + 1 - at;
        keys.push_back("type " + rest.substr(at, length));
        at += length;
    }
    return keys;
}

}  // namespace

Result<std::vector<std::string>> ReadScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return Fail("cannot read " + file.string());
    std::vector<std::string> commands;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        commands.push_back(line);
    }
    return commands;
}

Result<Reference> RunReference(const std::vector<std::string>& game, const std::vector<std::string>& script,
                               const std::filesystem::path& folder) {
    std::vector<std::string> argv = game;
    argv.insert(argv.end(), {"--script", "-"});
    Result<GameProcess> started = GameProcess::Start(argv, true, false);
    if (!started) return started.error();
    GameProcess& process = *started;
    Reference reference;
    reference.steps.push_back({{std::nullopt}, {std::nullopt}});
    for (const std::string& command : script) {
        const bool isDump = command == "dump";
        for (const std::string& part : isDump ? std::vector<std::string>{} : Split(command)) {
            // A dump after each part holds the game until the harness has read the folder.
            if (Status sent = process.Send(part + "\ndump"); !sent) return sent.error();
            if (!process.ReadLine(std::chrono::steady_clock::now() + kLongestCommand))
                return Fail("the game ended or hung at '" + command + "'");
            const FileStates now = ReadFileStates(folder);
            Note(reference.steps.back().saves, now.save);
            Note(reference.steps.back().prefs, now.prefs);
        }
        if (isDump) {
            const FileStates now = ReadFileStates(folder);
            reference.steps.push_back({{now.save}, {now.prefs}});
        }
    }
    // The end of input tells the game that the script is over. Files written on the way out belong
    // to the last step, so the folder is read once more after the exit.
    process.EndInput();
    while (process.ReadLine(std::chrono::steady_clock::now() + kLongestCommand)) {
    }
    const int status = process.Wait();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Fail("the script failed in the reference run");
    const FileStates end = ReadFileStates(folder);
    Note(reference.steps.back().saves, end.save);
    Note(reference.steps.back().prefs, end.prefs);
    return reference;
}

}  // namespace quorp
