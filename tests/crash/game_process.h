#pragma once
// The real game as a child process: its standard output comes back through a pipe, read line by
// line; its standard input is a pipe too when the caller feeds the script a line at a time.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"

namespace quorp {

class GameProcess {
  public:
    // Starts `argv` (argv[0] is the program's path); stderr goes to /dev/null when `quietErrors`.
    static Result<GameProcess> Start(const std::vector<std::string>& argv, bool feedStdin, bool quietErrors);

    GameProcess(GameProcess&& other) noexcept;
    GameProcess& operator=(GameProcess&&) = delete;
    ~GameProcess();

    // One line to the game's standard input.
    Status Send(const std::string& line);
    // Closes the game's standard input: the script ends there.
    void EndInput();
    // The next whole line of output (without its '\n'), or nothing when the output ends first or the
    // deadline passes.
    std::optional<std::string> ReadLine(std::chrono::steady_clock::time_point deadline);
    // Reads what the game has written until the deadline; true when its output has ended.
    bool ReadUntil(std::chrono::steady_clock::time_point deadline);
    void Kill();
    // Waits for the end; the wait status.
    int Wait();

    // Whole lines read so far that are dumps (start with '{').
    int dumpsRead() const { return dumps_; }

  private:
    GameProcess(pid_t pid, int input, int output) : pid_(pid), input_(input), output_(output) {}
    // One read of what is there, waiting at most until the deadline; false when the output ended.
    bool ReadSome(std::chrono::steady_clock::time_point deadline);
    void CountLines(std::size_t from);

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    bool ended_ = false;
    std::string pending_;
    std::size_t counted_ = 0;
    int dumps_ = 0;
};

}  // namespace quorp
