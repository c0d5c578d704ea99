#include "game/pack/picture_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "core/files.h"
#include "core/picture_header.h"

namespace quorp {
namespace {

// What keeps the file at `path` from being read as a picture, before it is opened.
Status CheckPictureFileStatus(const std::filesystem::path& path, std::string_view what) {
    // One stat for the kind and the size: a check of every picture of a pack makes a thousand.
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Fail("missing " + std::string(what));
        return Fail(std::generic_category().message(errno));
    }
    if (S_ISDIR(status.st_mode)) return Fail("is a directory");
    if (!S_ISREG(status.st_mode)) return Fail("is not a plain file");
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size == 0) return Fail("empty file");
    if (size > kMaxPictureBytes) {
        return Fail(std::to_string(size) + " bytes, more than the " + std::to_string(kMaxPictureBytes) +
                    " a picture may have");
    }
    return Ok{};
}

}  // namespace

Result<std::vector<std::uint8_t>> ReadPictureFile(const std::filesystem::path& path, std::string_view what) {
    if (Status readable = CheckPictureFileStatus(path, what); !readable) return readable.error();
    return ReadWholeFile(path.string(), kMaxPictureBytes);
}

Result<std::vector<std::uint8_t>> ReadPictureFileHead(const std::filesystem::path& path,
                                                      std::string_view what) {
    if (Status readable = CheckPictureFileStatus(path, what); !readable) return readable.error();
    return ReadFileHead(path.string(), kMaxPictureBytes, HoldsPictureFrameHeader);
}

}  // namespace quorp
