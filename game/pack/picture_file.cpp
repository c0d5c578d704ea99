#include "game/pack/picture_file.h"

#include <string>

#include "core/files.h"
#include "core/picture_header.h"

namespace quorp {

Result<std::vector<std::uint8_t>> ReadPictureFile(const std::filesystem::path& path, std::string_view what) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return Fail("missing " + std::string(what));
    if (error) return Fail(error.message());
    if (std::filesystem::is_directory(status)) return Fail("is a directory");
    if (!std::filesystem::is_regular_file(status)) return Fail("is not a plain file");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return Fail(error.message());
    if (size == 0) return Fail("empty file");
    if (size > kMaxPictureBytes) {
        return Fail(std::to_string(size) + " bytes, more than the " + std::to_string(kMaxPictureBytes) +
                    " a picture may have");
    }
    return ReadWholeFile(path.string(), kMaxPictureBytes);
}

}  // namespace quorp
