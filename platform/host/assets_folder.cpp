/*
 * Chooses between two folders by one look at the disk.
 */
#include "platform/host/assets_folder.h"

#include <system_error>

namespace quorp {
namespace fs = std::filesystem;

fs::path DefaultAssetsFolder(const fs::path& executableFolder) {
    const fs::path installed = executableFolder.parent_path() / "share" / "quorp" / "assets";
    // With an error code the check does not throw; a failed look counts as no folder.
    std::error_code error;
    if (fs::is_directory(installed, error)) return installed;
    return executableFolder / "assets";
}

}  // namespace quorp
