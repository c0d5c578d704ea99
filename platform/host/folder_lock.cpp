#include "platform/host/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace quorp {

namespace {
bool CannotWrite(int error) {
    return error == EACCES || error == EROFS || error == EPERM;
}
}  // namespace

Result<std::optional<FolderLock>> FolderLock::Take(const std::filesystem::path& folder) {
    const std::string path = (folder / kFileName).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && CannotWrite(errno)) {
        // flock needs no write access: a lock file left there is taken as it is. Without one, a
        // folder this game cannot write is one it cannot write over either: it plays unguarded,
        // and the save tells the player that their progress is not kept.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0 && (errno == ENOENT || CannotWrite(errno)))
            return std::optional<FolderLock>(FolderLock(-1));
    }
    if (fd < 0 && errno == ELOOP)
        return Fail(path +
                    " is a symbolic link; the lock must be a plain file of the data folder: remove it");
    if (fd < 0) return Fail("cannot open " + path + ": " + std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return std::optional<FolderLock>();
        return Fail("cannot lock " + path + ": " + std::strerror(error));
    }
    return std::optional<FolderLock>(FolderLock(fd));
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace quorp
