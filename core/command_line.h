#pragma once
// The command line of every Quorp program, read with CLI11 in one look: the program's own usage
// lines, then its options in a column; --help and -h; a bad command line named in plain words.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

#include "core/result.h"

namespace quorp {

// An app whose help begins with `usage` (each line ending in a line break: "usage: NAME ...\n")
// and lists the options; values given twice keep the last.
void UseQuorpLook(CLI::App& app, std::string usage);

enum class CommandLineRead { Parsed, HelpAsked };

// Parses `arguments` (without the program's name). Fails with "unknown option 'X' (see --help)"
// for what no option or argument takes, "--opt needs a value" for an option that ends the line
// without its value, else with CLI11's own message.
Result<CommandLineRead> ReadCommandLine(CLI::App& app, const std::vector<std::string>& arguments);

// A tool's main: nothing when the command line parsed; else the exit status once the help is
// printed on standard output (0), or "NAME: message" and the help on standard error (2).
std::optional<int> ReadToolCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace quorp
