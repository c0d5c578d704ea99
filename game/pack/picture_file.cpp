/*
 * Refuses unsuitable picture files on the strength of stat() alone, then reads the whole file or
 * just its head. Both ways go through CheckPictureFileStatus, so they give the same reasons for
 * the same fault. The head readers hand that check to the open folder as a callback.
 */
#include "game/pack/picture_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "core/picture_header.h"

namespace quorp {
namespace {

// What keeps a file from being read as a picture, from what stat() said of it (`error` its errno,
// 0 when it succeeded), before the file is opened.
Status CheckPictureFileStatus(int error, const struct stat& status, std::string_view what) {
    // ENOTDIR means that a parent in the path is a plain file, so the picture is just as absent as
    // with ENOENT.
    if (error == ENOENT || error == ENOTDIR) return Fail("missing " + std::string(what));
    if (error != 0) return Fail(std::generic_category().message(error));
    if (S_ISDIR(status.st_mode)) return Fail("is a directory");
    if (!S_ISREG(status.st_mode)) return Fail("is not a plain file");
    // Sizes are compared once the file is known to be a regular one, since st_size need not mean a
    // byte count for others.
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size == 0) return Fail("empty file");
    if (size > kMaxPictureBytes) {
        return Fail(std::to_string(size) + " bytes, more than the " + std::to_string(kMaxPictureBytes) +
                    " a picture may have");
    }
    return Ok{};
}

int StatOf(const std::filesystem::path& path, struct stat& status) {
    return ::stat(path.c_str(), &status) == 0 ? 0 : errno;
}

}  // namespace

Result<std::vector<std::uint8_t>> ReadPictureFile(const std::filesystem::path& path, std::string_view what) {
    struct stat status;
    // `status` stays unfilled when stat() fails, so the check must look at `error` first.
    const int error = StatOf(path, status);
    if (Status readable = CheckPictureFileStatus(error, status, what); !readable) return readable.error();
    return ReadWholeFile(path.string(), kMaxPictureBytes);
}

Result<std::vector<std::uint8_t>> ReadPictureFileHead(const OpenFolder& folder, const std::string& name,
                                                      std::string_view what) {
    QUORP_TRY(head, ReadPictureFileHeadIfThere(folder, name, what));
    // `head` is still the Result: one star reaches the optional, two the bytes. An empty optional
    // becomes the error here that ReadPictureFileHeadIfThere leaves to its caller.
    if (!*head) return Fail("missing " + std::string(what));
    return std::move(**head);
}

Result<std::optional<std::vector<std::uint8_t>>> ReadPictureFileHeadIfThere(const OpenFolder& folder,
                                                                            const std::string& name,
                                                                            std::string_view what) {
    return folder.ReadHeadIfThere(
        name, kMaxPictureBytes, HoldsPictureFrameHeader,
        [what](int error, const struct stat& status) { return CheckPictureFileStatus(error, status, what); });
}

}  // namespace quorp
