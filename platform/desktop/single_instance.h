#pragma once
// One game per data folder: the first start holds the folder's lock (platform/folder_lock.h) and
// listens on a socket; a later start finds the lock taken, asks the first to raise its window and
// ends. The socket is an abstract one named from the folder's canonical path, so that it goes with
// its process and its name fits whatever the length of that path; only this user's processes are
// heard and answered.
#include <filesystem>
#include <optional>
#include <string>

#include "core/result.h"
#include "platform/host/folder_lock.h"

namespace quorp {

class SingleInstance {
  public:
    // Either claims `folder` (which must exist) for this process, or has the process that holds it
    // raise its window. Fails when the folder cannot be locked, or when it is held by a process that
    // does not raise a window (a headless run, a game that hangs).
    static Result<SingleInstance> Claim(const std::filesystem::path& folder);

    SingleInstance(SingleInstance&& other) noexcept;
    SingleInstance& operator=(SingleInstance&&) = delete;
    SingleInstance(const SingleInstance&) = delete;
    ~SingleInstance();

    // True for the process that holds the folder; false for one that only passed the request on.
    bool first() const { return lock_.has_value(); }
    // The first process: why a later start cannot raise its window (another user took the socket's
    // name), or empty. The folder is held all the same.
    const std::string& raiseUnavailable() const { return raiseUnavailable_; }
    // The first process: whether a later start asked for the window since the last call. Never blocks.
    bool RaiseRequested();

  private:
    SingleInstance(std::optional<FolderLock> lock, int listenFd, std::string raiseUnavailable)
        : lock_(std::move(lock)), listenFd_(listenFd), raiseUnavailable_(std::move(raiseUnavailable)) {}
    std::optional<FolderLock> lock_;
    int listenFd_ = -1;
    std::string raiseUnavailable_;
};

}  // namespace quorp
