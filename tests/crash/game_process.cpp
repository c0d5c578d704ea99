/*
 * Runs a child over pipes and turns its output into whole lines. Start connects the pipes and
 * spawns; ReadSome does the reading, appending to a buffer that ReadLine takes lines from and
 * ReadUntil just fills, while CountLines tallies dumps as bytes arrive, before a line is taken. A
 * descriptor or process id of -1 means there is nothing left to close, kill or wait for, which
 * lets the destructor run after a move, EndInput or Wait.
 */
#include "game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace quorp {
namespace {

Error OsFail(const std::string& what) {
    return Fail(what + ": " + std::strerror(errno));
}

}  // namespace

Result<GameProcess> GameProcess::Start(const std::vector<std::string>& argv, bool feedStdin,
                                       bool quietErrors) {
    int out[2];
    int in[2] = {-1, -1};
    // Close-on-exec keeps these ends out of children that other threads start at the same time;
    // one that inherited the write end would hold the output open after this game had died.
    if (::pipe2(out, O_CLOEXEC) != 0) return OsFail("pipe");
    if (feedStdin && ::pipe2(in, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return OsFail("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (feedStdin)
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    if (quietErrors) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    // The child has its own copies by now. Were the write end kept open here, reading would never
    // meet the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (feedStdin) ::close(in[0]);
    if (spawned != 0) {
        ::close(out[0]);
        if (feedStdin) ::close(in[1]);
        // posix_spawn returns its error number, while OsFail looks in errno.
        errno = spawned;
        return OsFail("cannot start " + argv[0]);
    }
    return GameProcess(pid, in[1], out[0]);
}

GameProcess::GameProcess(GameProcess&& other) noexcept
    : pid_(other.pid_),
      input_(other.input_),
      output_(other.output_),
      ended_(other.ended_),
      pending_(std::move(other.pending_)),
      counted_(other.counted_),
      dumps_(other.dumps_) {
    other.pid_ = -1;
    other.input_ = -1;
    other.output_ = -1;
}

GameProcess::~GameProcess() {
    EndInput();
    if (output_ >= 0) ::close(output_);
    if (pid_ > 0) {
        Kill();
        Wait();
    }
}

Status GameProcess::Send(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = ::write(input_, text.data() + written, text.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) return OsFail("writing to the game");
        written += static_cast<std::size_t>(result);
    }
    return Ok{};
}

void GameProcess::EndInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
}

bool GameProcess::ReadSome(std::chrono::steady_clock::time_point deadline) {
    if (ended_) return false;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd poller{output_, POLLIN, 0};
    // A negative timeout would make poll wait for ever, so a passed deadline becomes 0. Running
    // out of time returns true, since false means the output ended.
    const int ready = ::poll(&poller, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
    if (ready <= 0) return true;
    char buffer[65536];
    const ssize_t got = ::read(output_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) return true;
    if (got <= 0) {
        ended_ = true;
        return false;
    }
    const std::size_t from = pending_.size();
    pending_.append(buffer, static_cast<std::size_t>(got));
    CountLines(from);
    return true;
}

void GameProcess::CountLines(std::size_t from) {
    // Earlier bytes hold no uncounted '\n', so the search starts at the new ones. With "{a"
    // buffered and "}\nb" arriving, from is 2 and the '\n' is at 3; pending_[0] is '{', so dumps_
    // rises and counted_ becomes 4.
    for (std::size_t at = pending_.find('\n', from); at != std::string::npos;
         at = pending_.find('\n', at + 1)) {
        if (pending_[counted_] == '{') ++dumps_;
        counted_ = at + 1;
    }
}

std::optional<std::string> GameProcess::ReadLine(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // Whole lines already buffered are handed out even past the deadline; an unfinished last
        // line is not.
        if (counted_ > 0) {
            const std::size_t end = pending_.find('\n');
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            counted_ -= end + 1;
            return line;
        }
        if (std::chrono::steady_clock::now() >= deadline || !ReadSome(deadline)) return std::nullopt;
    }
}

bool GameProcess::ReadUntil(std::chrono::steady_clock::time_point deadline) {
    while (std::chrono::steady_clock::now() < deadline) {
        if (!ReadSome(deadline)) return true;
    }
    return ended_;
}

void GameProcess::Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

int GameProcess::Wait() {
    int status = 0;
    while (pid_ > 0 && ::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Forgetting the id keeps a later Kill from hitting a process that reused it; a second Wait
    // returns 0.
    pid_ = -1;
    return status;
}

}  // namespace quorp
