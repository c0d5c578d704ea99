#pragma once
// File operations shared by both backends. Every failure names the path and the OS error.
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/result.h"

namespace quorp {

bool FileExists(const std::string& path);
// Whether something is at `path`, or an error when that cannot be told (a folder on the way that
// may not be searched, an I/O error).
Result<bool> PathExists(const std::string& path);

// The bytes of a regular file, opened without blocking, so that a FIFO or a device under the name
// cannot hang the game. An error when the file cannot be read (missing, no permission, not a
// regular file, an I/O error); nothing when it holds more than `maxBytes`, which are not read.
Result<std::optional<std::vector<std::uint8_t>>> ReadRegularFile(const std::string& path,
                                                                 std::uint64_t maxBytes);
// The first bytes of a regular file, opened as ReadRegularFile opens it: a block, then more until
// `enough` holds for what has been read, the file ends, or `maxBytes` have been read.
Result<std::vector<std::uint8_t>> ReadFileHead(
    const std::string& path, std::uint64_t maxBytes,
    const std::function<bool(std::span<const std::uint8_t>)>& enough);

// A folder held open, so that many files in it are reached by their names without the path to it
// being walked again for each (a check of a pack reaches a thousand pictures).
class OpenFolder {
  public:
    // The folder at `path`; when it cannot be opened, each file is reached by its whole path.
    explicit OpenFolder(std::string path);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    std::string PathOf(const std::string& name) const;
    // stat() of the file `name` in the folder (links followed): 0, or the errno.
    int Stat(const std::string& name, struct stat& status) const;
    // As ReadFileHead(PathOf(name), ...), its errors naming that path, with one opening for the
    // look-up and the reading, which is what a check of thousands of files spends its time on: `judge` is
    // given the file's status (or the errno of looking it up) and may refuse it before it is read. Nothing
    // when no file of the name is there.
    Result<std::optional<std::vector<std::uint8_t>>> ReadHeadIfThere(
        const std::string& name, std::uint64_t maxBytes,
        const std::function<bool(std::span<const std::uint8_t>)>& enough,
        const std::function<Status(int error, const struct stat& status)>& judge) const;

  private:
    std::string path_;
    int fd_ = -1;
};
// As ReadRegularFile, with a file larger than `maxBytes` as one more error.
Result<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::uint64_t maxBytes = UINT64_MAX);

// Writes a temporary file "<path>.quorp-tmp-XXXXXX", flushes it to disk, renames it over `path`
// and flushes the folder, so that an interruption leaves either the old file or the new one, never
// a mix (and, at worst, the temporary file).
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Appends `text` to the regular file at `path`, creating it (mode 0600). Opened without blocking and
// without following a link there, so that a FIFO, a device or a link under the name is refused
// rather than written through or waited on.
Status AppendToFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Removes the temporary files that interrupted atomic writes left in `folder`: regular files
// named "<name>.quorp-tmp-XXXXXX", and "<own>.tmp-XXXXXX" (the older name) for the files in
// `ownFiles`; nothing else. Returns the names removed.
Result<std::vector<std::string>> RemoveStrayTemporaries(const std::string& folder,
                                                        const std::vector<std::string>& ownFiles = {});

// Renames a file that cannot be used to "<path>.bad-YYYYMMDD-HHMMSS" (the local time `when`),
// adding "-2", "-3"... if that name is taken, and returns the new path. Nothing is deleted.
Result<std::string> MoveAside(const std::string& path, const DateTime& when);

}  // namespace quorp
