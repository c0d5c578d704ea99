#pragma once
// The lock that keeps one game on a data folder: the file instance.lock in the folder, held with
// flock for as long as the process runs. The kernel lets go of it when the process ends, however it
// ends, so a game that crashed blocks nothing.
#include <filesystem>
#include <optional>

#include "core/result.h"

namespace quorp {

class FolderLock {
  public:
    static constexpr const char* kFileName = "instance.lock";

    // Takes the lock of `folder`, which must exist; nullopt when another process holds it. A lock
    // file that is a symbolic link is refused: the lock is a file of the folder itself. In a folder
    // the game cannot write and that holds no lock file, the lock guards nothing: no game can write
    // there.
    static Result<std::optional<FolderLock>> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace quorp
