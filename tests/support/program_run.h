#pragma once
// Runs a program of the build as a person would, and collects what it says.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace quorp::testing {

struct ProgramRun {
    int status = -1;  // the exit status, -1 when it did not exit by itself
    std::string output;
};

// Runs a program with arguments (no shell) and collects its standard output; its standard error
// goes to `error_file` when one is given, else where the test's goes.
inline ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& error_file = "") {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipe_fds[1], STDOUT_FILENO);
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        if (!error_file.empty()) {
            const int error = ::open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (error < 0) ::_exit(127);
            ::dup2(error, STDERR_FILENO);
            ::close(error);
        }
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    ProgramRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace quorp::testing
