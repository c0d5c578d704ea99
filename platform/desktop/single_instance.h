#pragma once
// One game per data folder: the first start holds a lock there and listens on a socket beside it;
// a later start finds the lock taken, asks the first to raise its window and ends. The lock goes
// with the process that held it, so a game that crashed leaves nothing that blocks the next start.
#include <filesystem>
#include <string>

#include "platform/result.h"

namespace quorp {

class SingleInstance {
  public:
    // Either claims `folder` for this process, or tells the process that holds it to raise its window.
    static Result<SingleInstance> Claim(const std::filesystem::path& folder);

    SingleInstance(SingleInstance&& other) noexcept;
    SingleInstance& operator=(SingleInstance&&) = delete;
    SingleInstance(const SingleInstance&) = delete;
    ~SingleInstance();

    // True for the process that holds the folder; false for one that only passed the request on.
    bool first() const { return lockFd_ >= 0; }
    // The first process: whether a later start asked for the window since the last call. Never blocks.
    bool RaiseRequested();

  private:
    SingleInstance(int lockFd, int listenFd, std::string socketPath)
        : lockFd_(lockFd), listenFd_(listenFd), socketPath_(std::move(socketPath)) {}
    int lockFd_ = -1;
    int listenFd_ = -1;
    std::string socketPath_;  // removed by the first process when it ends
};

}  // namespace quorp
