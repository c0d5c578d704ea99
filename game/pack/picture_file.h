#pragma once
// Reading a picture file of the assets for a check, with a reason a pack maker can act on and no
// path in it (the caller names the file): "missing level picture", "is a directory", "empty file".
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/result.h"

namespace quorp {

// The bytes of the picture file at `path`; `what` names it when it is missing ("level picture").
// A file over kMaxPictureBytes is refused before it is read.
Result<std::vector<std::uint8_t>> ReadPictureFile(const std::filesystem::path& path, std::string_view what);

// As ReadPictureFile(folder / name), but only the first bytes, as far as the picture's frame
// header goes (HoldsPictureFrameHeader): what ReadPictureFrameHeader reads, and no more, of a big
// file. The folder is held open: a check reads a thousand pictures of one folder.
Result<std::vector<std::uint8_t>> ReadPictureFileHead(const OpenFolder& folder, const std::string& name,
                                                      std::string_view what);

// As ReadPictureFileHead, or nothing when no file of the name is there (a caller that looks in
// another folder then).
Result<std::optional<std::vector<std::uint8_t>>> ReadPictureFileHeadIfThere(const OpenFolder& folder,
                                                                            const std::string& name,
                                                                            std::string_view what);

}  // namespace quorp
