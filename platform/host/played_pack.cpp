#include "platform/host/played_pack.h"

#include <system_error>

#include "core/utf8.h"

namespace quorp {
namespace fs = std::filesystem;

namespace {

// Control characters of both ranges, C0 with DEL and C1, and the separators of every system.
bool Unsafe(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7f && codePoint < 0xa0) || codePoint == '/' ||
           codePoint == '\\';
}

}  // namespace

fs::path PlayedPackFolder(const fs::path& assets, const std::string& packOption) {
    return packOption.empty() ? assets / "pack" : fs::path(packOption);
}

std::string PackName(const fs::path& pack) {
    // "../x", "x/" and "x/." all name the folder x.
    std::error_code ignored;
    fs::path plain = fs::absolute(pack, ignored).lexically_normal();
    if (!plain.has_filename() && plain.has_parent_path()) plain = plain.parent_path();
    const std::string given = plain.filename().string();
    std::string name;
    for (std::string_view rest = given; !rest.empty();) {
        const Utf8Char read = DecodeUtf8Char(rest);
        const bool kept = read.ok() && !Unsafe(read.codePoint);
        name += kept ? rest.substr(0, read.read) : "_";
        // A malformed sequence loses its first byte only: what follows may start a good one.
        rest.remove_prefix(read.ok() ? read.read : 1);
    }
    if (name.empty() || name == "." || name == "..") return "_";
    return name;
}

fs::path ProgressFolder(const fs::path& dataFolder, const std::string& packOption) {
    if (packOption.empty()) return dataFolder;
    return dataFolder / kPackProgressFolder / PackName(packOption);
}

}  // namespace quorp
