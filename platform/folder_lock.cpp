/*
 * Holds an exclusive lock on a file in a folder for as long as a FolderLock owns the descriptor.
 * Take creates the file if needed and never waits for the lock.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace quorp {

Result<std::optional<FolderLock>> FolderLock::Take(const std::filesystem::path& folder) {
    const std::string path = (folder / kFileName).string();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == ELOOP)
        return Fail(path +
                    " is a symbolic link; the lock must be a plain file of the data folder: remove it");
    if (fd < 0) return Fail("cannot open " + path + ": " + std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        // A lock held elsewhere is an expected outcome: an empty optional, not an error.
        if (error == EWOULDBLOCK) return std::optional<FolderLock>();
        return Fail("cannot lock " + path + ": " + std::strerror(error));
    }
    return std::optional<FolderLock>(FolderLock(fd));
}

// Closing the descriptor releases the lock; the file itself stays.
FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace quorp
