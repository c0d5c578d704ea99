/*
 * Builds a small assets folder out of symbolic links, with the manifest and the folders that hold
 * the links being new: what lies outside the pack is linked, the pack's mode folders are rebuilt
 * with at most the wanted levels, and a manifest with the lowered level numbers is written last.
 */
#include "small_assets.h"

#include <algorithm>
#include <fstream>

#include "content/manifest.h"
#include "content/pack_layout.h"

namespace quorp {
namespace fs = std::filesystem;

Status MakeSmallAssets(const fs::path& assets, const fs::path& small, int lastLevel) {
    // A link's relative target is resolved from the link's own folder, so the targets are made
    // absolute.
    const fs::path real = fs::absolute(assets);
    Result<PackManifest> manifest = ReadManifest(real / "pack");
    if (!manifest) return manifest.error();
    std::error_code error;
    fs::create_directories(small / "pack", error);
    for (const fs::directory_entry& entry : fs::directory_iterator(real, error)) {
        if (entry.path().filename() != "pack")
            fs::create_symlink(entry.path(), small / entry.path().filename(), error);
        if (error) return Fail("cannot link " + entry.path().string() + ": " + error.message());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(real / "pack", error)) {
        const std::string name = entry.path().filename().string();
        const bool modeFolder =
            std::find(kModeFolders.begin(), kModeFolders.end(), name) != kModeFolders.end();
        // Linking the manifest would make the write below go through to the real one.
        if (name == kManifestFile || modeFolder) continue;
        fs::create_symlink(entry.path(), small / "pack" / name, error);
        if (error) return Fail("cannot link " + entry.path().string() + ": " + error.message());
    }
    PackManifest cut = *manifest;
    for (int m = 0; m < kModeCount; ++m) {
        cut.NumberOfLevel[m] = std::min(cut.NumberOfLevel[m], lastLevel);
        fs::create_directories(small / "pack" / kModeFolders[m], error);
        // Level numbers run from 0 up to and including the limit: lastLevel 3 links four pictures,
        // unless the mode's own number is lower.
        for (int index = 0; index <= cut.NumberOfLevel[m]; ++index) {
            const fs::path picture = LevelPicturePath(real / "pack", m, index);
            fs::create_symlink(picture, LevelPicturePath(small / "pack", m, index), error);
            if (error) return Fail("cannot link " + picture.string() + ": " + error.message());
        }
    }
    std::ofstream(small / "pack" / kManifestFile) << ManifestXml(cut);
    return Ok{};
}

}  // namespace quorp
