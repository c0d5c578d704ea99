#pragma once
// The real desktop game as its own process, started and ended as a player's desktop would.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorp::desktop_test {

class GameProcess {
  public:
    // Starts the program with these arguments, its output going to `logPath`.
    GameProcess(const std::vector<std::string>& arguments, const std::string& logPath) {
        // Made before the fork: the child only opens its log and runs the game.
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (log >= 0) {
                dup2(log, STDOUT_FILENO);
                dup2(log, STDERR_FILENO);
            }
            execv(argv[0], argv.data());  // the sanitizer's leak check included
            _exit(127);
        }
    }
    ~GameProcess() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }

    // Asks the game to end as a desktop's log-out does (SIGTERM) and waits up to `seconds` for it;
    // its exit status, or nothing when it did not end normally in time.
    std::optional<int> End(double seconds) {
        if (pid_ <= 0) return std::nullopt;
        kill(pid_, SIGTERM);
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
                if (!WIFEXITED(status)) return std::nullopt;
                return WEXITSTATUS(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace quorp::desktop_test
