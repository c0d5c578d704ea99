#pragma once
// One run of an executable's entry in this process, its standard output and error kept.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/launch/run_quorp.h"

namespace quorp::testing {

struct Captured {
    int status;
    std::string out;
    std::string err;
};

// Runs `app` as `program ARGUMENTS...` would.
inline Captured RunCaptured(const std::string& program, std::vector<std::string> arguments,
                            const AppDefinition& app) {
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    std::ostringstream out, err;
    std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
    const int status = RunQuorp(static_cast<int>(argv.size()), argv.data(), app);
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {status, out.str(), err.str()};
}

}  // namespace quorp::testing
