/*
 * Reads, writes, appends, renames and removes files through POSIX calls, turning failures into
 * errors that carry a path and the text of errno. Readers open through OpenRegularFile or the
 * folder descriptor of OpenFolder, and a FileDescriptor closes what they opened.
 * WriteFileAtomically builds a synced temporary beside its target and renames it into place;
 * RemoveStrayTemporaries later knows leftovers by the same marker. MoveAside depends on the errno
 * that RenameNoReplace leaves behind.
 */
#include "core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

namespace quorp {
namespace {

// Reads errno itself, so it must be called straight after the failed call, before another one can
// overwrite the value.
Error OsError(const std::string& what, const std::string& path) {
    return Fail(path + ": " + what + ": " + std::strerror(errno));
}

// WriteFileAtomically builds names with this marker and IsTemporaryName looks for it, so both must
// keep using the same one.
constexpr std::string_view kTemporaryMarker = ".quorp-tmp-";
// Earlier versions named their temporary files "<name>.tmp-XXXXXX".
constexpr std::string_view kOlderTemporaryMarker = ".tmp-";

// Six letters or digits, as mkostemp puts in place of XXXXXX.
bool IsTemporarySuffix(std::string_view suffix) {
    const auto letterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return suffix.size() == 6 && std::all_of(suffix.begin(), suffix.end(), letterOrDigit);
}

// "<name>.quorp-tmp-XXXXXX" for any name, or "<own>.tmp-XXXXXX" for one of `ownFiles`.
bool IsTemporaryName(std::string_view name, const std::vector<std::string>& ownFiles) {
    // The last marker counts, and it may not begin the name: "save.quorp-tmp-a1B2c3" matches,
    // ".quorp-tmp-a1B2c3" does not by this rule.
    const std::size_t marker = name.rfind(kTemporaryMarker);
    if (marker != std::string_view::npos && marker != 0)
        return IsTemporarySuffix(name.substr(marker + kTemporaryMarker.size()));
    // The older marker is a common pattern, so it counts only right after a name the caller lists
    // as its own.
    return std::any_of(ownFiles.begin(), ownFiles.end(), [name](const std::string& own) {
        return name.size() > own.size() + kOlderTemporaryMarker.size() && name.starts_with(own) &&
               name.substr(own.size()).starts_with(kOlderTemporaryMarker) &&
               IsTemporarySuffix(name.substr(own.size() + kOlderTemporaryMarker.size()));
    });
}

// The folder to sync after a rename: "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".".
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Sole owner of a descriptor, not copyable, so that it is not closed twice. A negative value means
// nothing is held, which lets the result of a failed open be passed straight in.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Hands the descriptor over, to be closed by its new owner.
    int Release() { return std::exchange(fd_, -1); }
    // Closes now, so that a failing close is seen.
    int Close() {
        const int result = ::close(fd_);
        // Cleared even when close fails: Linux has released the number by then, and a second close
        // could hit a file opened since.
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

Status WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& path) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than asked, so the loop goes on from what was accepted, and
        // it repeats a call that a signal interrupted.
        const ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) return OsError("write failed", path);
        written += static_cast<std::size_t>(result);
    }
    return Ok{};
}

Status WriteAndSyncTemporary(int fd, const std::string& temporary, std::span<const std::uint8_t> bytes) {
    if (auto status = WriteAll(fd, bytes, temporary); !status) return status;
    // The data must reach the disk before the rename, or a crash could leave the new name on a
    // file without its contents.
    if (::fsync(fd) != 0) return OsError("fsync failed", temporary);
    return Ok{};
}

// rename() without replacing an existing file.
bool RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL and ENOSYS mean that the flag is not supported here, so the plain way below is tried.
    // Other errors are final and stay in errno for the caller.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    if (FileExists(to)) {
        // Set by hand so that MoveAside sees a taken name the same way as from renameat2.
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// The descriptor here is a bare number: whoever receives it must close it, which the readers do by
// wrapping it in a FileDescriptor at once.
struct OpenedFile {
    int fd;
    std::uint64_t size;
};

// O_NONBLOCK makes opening a FIFO return at once; fstat then refuses anything but a regular file.
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
Result<OpenedFile> OpenRegularFile(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), kReadFlags));
    if (fd.get() < 0) return OsError("cannot open", path);
    struct stat info;
    if (::fstat(fd.get(), &info) != 0) return OsError("cannot read its status", path);
    if (!S_ISREG(info.st_mode)) return Fail(path + ": not a regular file");
    // Without Release the local owner would close the descriptor on return.
    return OpenedFile{fd.Release(), static_cast<std::uint64_t>(info.st_size)};
}

// The first bytes of the file open as `fd`, as ReadFileHead reads them; errors name `path`.
Result<std::vector<std::uint8_t>> ReadHeadOf(
    int fd, const std::string& path, std::uint64_t maxBytes,
    const std::function<bool(std::span<const std::uint8_t>)>& enough) {
    // With `maxBytes` 10000 the requests are 4096, 4096 and 1808 bytes, if each read is filled.
    // With 0 the loop does not run and the result is empty.
    constexpr std::uint64_t kFirstBlock = 4096;
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < maxBytes) {
        // A block, then as much again as has been read: a long header costs few reads.
        const std::uint64_t wanted =
            std::min(std::max(kFirstBlock, std::uint64_t{bytes.size()}), maxBytes - bytes.size());
        const std::size_t before = bytes.size();
        bytes.resize(before + wanted);
        const ssize_t result = ::read(fd, bytes.data() + before, wanted);
        if (result < 0) {
            bytes.resize(before);  // a shrink, which leaves errno as the read set it
            if (errno == EINTR) continue;
            return OsError("read failed", path);
        }
        bytes.resize(before + static_cast<std::size_t>(result));
        // `enough` is given all the bytes so far, not just the latest block, and is not asked at
        // the end of the file.
        if (result == 0 || enough(bytes)) break;
    }
    return bytes;
}

}  // namespace

// Any failure of stat counts as absent, including a folder that may not be searched; PathExists
// tells these apart.
bool FileExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

Result<bool> PathExists(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) == 0) return true;
    if (errno == ENOENT) return false;
    return OsError("cannot look for it", path);
}

Result<std::optional<std::vector<std::uint8_t>>> ReadRegularFile(const std::string& path,
                                                                 std::uint64_t maxBytes) {
    QUORP_TRY(opened, OpenRegularFile(path));
    FileDescriptor fd(opened->fd);
    // An empty optional means too large, which differs from an error and from the empty vector of
    // an empty file.
    if (opened->size > maxBytes) return std::optional<std::vector<std::uint8_t>>();
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t result = ::read(fd.get(), buffer, sizeof buffer);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) return OsError("read failed", path);
        if (result == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::uint64_t>(result) > maxBytes)
            return std::optional<std::vector<std::uint8_t>>();
        bytes.insert(bytes.end(), buffer, buffer + result);
    }
    return std::optional(std::move(bytes));
}

Result<std::vector<std::uint8_t>> ReadFileHead(
    const std::string& path, std::uint64_t maxBytes,
    const std::function<bool(std::span<const std::uint8_t>)>& enough) {
    QUORP_TRY(opened, OpenRegularFile(path));
    FileDescriptor fd(opened->fd);
    return ReadHeadOf(fd.get(), path, maxBytes, enough);
}

OpenFolder::OpenFolder(std::string path) : path_(std::move(path)) {
    // O_PATH: reaching the files needs only the right to search the folder, as a whole path does.
    fd_ = ::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
}

std::string OpenFolder::PathOf(const std::string& name) const {
    // An absolute `name` replaces the folder here, just as openat ignores its descriptor for one.
    return (std::filesystem::path(path_) / name).string();
}

int OpenFolder::Stat(const std::string& name, struct stat& status) const {
    const int result =
        fd_ >= 0 ? ::fstatat(fd_, name.c_str(), &status, 0) : ::stat(PathOf(name).c_str(), &status);
    // `status` is filled only when this returns 0.
    return result == 0 ? 0 : errno;
}

Result<std::optional<std::vector<std::uint8_t>>> OpenFolder::ReadHeadIfThere(
    const std::string& name, std::uint64_t maxBytes,
    const std::function<bool(std::span<const std::uint8_t>)>& enough,
    const std::function<Status(int error, const struct stat& status)>& judge) const {
    const auto missing = [](int error) { return error == ENOENT || error == ENOTDIR; };
    if (fd_ >= 0) {
        // One opening serves both status and contents. Any other trouble on this way falls through
        // to the slower one below, except a refusal by `judge`, which is final.
        FileDescriptor fd(::openat(fd_, name.c_str(), kReadFlags));
        if (fd.get() < 0 && missing(errno)) return std::optional<std::vector<std::uint8_t>>();
        struct stat info;
        if (fd.get() >= 0 && ::fstat(fd.get(), &info) == 0) {
            if (Status acceptable = judge(0, info); !acceptable) return acceptable.error();
            if (S_ISREG(info.st_mode)) {
                // A failed read is not returned from here, since its error would name the bare
                // `name` instead of the whole path.
                if (Result<std::vector<std::uint8_t>> head = ReadHeadOf(fd.get(), name, maxBytes, enough))
                    return std::optional(std::move(*head));
            }
        }
    }
    // Off the quick way (a file that may not be opened, say), as a look-up and then the whole path,
    // which names the file in what went wrong.
    struct stat info;
    const int error = Stat(name, info);
    if (missing(error)) return std::optional<std::vector<std::uint8_t>>();
    // `judge` may be asked a second time here, after the quick way failed, so it should give the
    // same answer twice. It must look at `error` first, as `info` is unset when that is not 0.
    if (Status acceptable = judge(error, info); !acceptable) return acceptable.error();
    QUORP_TRY(head, ReadFileHead(PathOf(name), maxBytes, enough));
    return std::optional(std::move(*head));
}

Result<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::uint64_t maxBytes) {
    QUORP_TRY(read, ReadRegularFile(path, maxBytes));
    // The outer result holds read errors, the inner optional is empty for a file over the limit;
    // here the second becomes an error as well.
    if (!*read) return Fail(path + ": more than the " + std::to_string(maxBytes) + " bytes it may have");
    return std::move(**read);
}

Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    // The temporary sits in the folder of the target because rename cannot cross file systems.
    std::string temporary = path + std::string(kTemporaryMarker) + "XXXXXX";
    // mkostemp writes the chosen name over the X's in place and creates the file with mode 0600,
    // which the target then has after the rename.
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) return OsError("cannot create a temporary file", temporary);
    Status status = WriteAndSyncTemporary(fd.get(), temporary, bytes);
    // Steps run only while the status is good, so the first error is the one reported. A late
    // write error can show up at close, hence the check before the rename.
    if (status && fd.Close() != 0) status = OsError("close failed", temporary);
    if (status && ::rename(temporary.c_str(), path.c_str()) != 0)
        status = OsError("cannot rename " + temporary, path);
    // The error text is already made, so unlink may change errno freely.
    if (!status) {
        ::unlink(temporary.c_str());
        return status;
    }
    // Syncing the folder makes the rename itself last. An error from here on is returned although
    // the new contents are already under `path`.
    const std::string folder = FolderOf(path);
    FileDescriptor folder_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder_fd.get() < 0) return OsError("cannot open the folder", folder);
    if (::fsync(folder_fd.get()) != 0) return OsError("fsync failed", folder);
    return Ok{};
}

Status AppendToFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    FileDescriptor fd(::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0600));
    if (fd.get() < 0) return OsError("cannot open", path);
    struct stat info;
    if (::fstat(fd.get(), &info) != 0) return OsError("cannot read its status", path);
    if (!S_ISREG(info.st_mode)) return Fail(path + ": not a regular file");
    // Bytes written before a failure stay in the file, and nothing is synced to disk here.
    if (auto status = WriteAll(fd.get(), bytes, path); !status) return status;
    if (fd.Close() != 0) return OsError("close failed", path);
    return Ok{};
}

Result<std::vector<std::string>> RemoveStrayTemporaries(const std::string& folder,
                                                        const std::vector<std::string>& ownFiles) {
    FileDescriptor folder_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder_fd.get() < 0) return OsError("cannot open the folder", folder);
    // closedir will close the descriptor given to fdopendir, so the listing gets a duplicate and
    // folder_fd stays usable for the calls below.
    DIR* listing = ::fdopendir(::dup(folder_fd.get()));
    if (listing == nullptr) return OsError("cannot list the folder", folder);
    std::vector<std::string> removed;
    Status status = Ok{};
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat info;
        // The name is tested first, which spares a look-up for other files. Links are not
        // followed, so a link with a matching name is left alone, and an entry that cannot be
        // looked up is skipped.
        if (!IsTemporaryName(name, ownFiles) ||
            ::fstatat(folder_fd.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode)) {
            continue;
        }
        if (::unlinkat(folder_fd.get(), name.c_str(), 0) != 0) {
            // The first failure ends the sweep; names removed before it are not returned, but the
            // listing is still closed.
            status = OsError("cannot remove", folder + "/" + name);
            break;
        }
        removed.push_back(name);
    }
    ::closedir(listing);
    if (!status) return status.error();
    return removed;
}

Result<std::string> MoveAside(const std::string& path, const DateTime& when) {
    const CivilTime t = when.ToCivil();
    char stamp[32];
    // For 2026-12-23 18:40:12 the stamp is "20261223-184012".
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    const std::string base = path + ".bad-" + stamp;
    for (int attempt = 1; attempt < 1000; ++attempt) {
        // The first try has no number, the next ones end in "-2" up to "-999".
        const std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (RenameNoReplace(path, target)) return target;
        // Only a taken name leads to another try; other errors would come back for the next name
        // too.
        if (errno != EEXIST) return OsError("cannot move aside to " + target, path);
    }
    return Fail(path + ": cannot move aside: too many files named " + base + "*");
}

}  // namespace quorp
