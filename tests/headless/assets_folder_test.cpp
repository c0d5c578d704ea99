/*
 * Checks which assets folder is chosen for a given program folder, adding folders to one temporary
 * tree between the calls.
 */
#include "platform/host/assets_folder.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

TEST(DefaultAssetsFolder, AnInstalledGameUsesShareThenTheBuildLayout) {
    testing::TempFolder folder;
    const fs::path bin = folder.path() / "bin";
    fs::create_directories(bin / "assets");
    EXPECT_EQ(DefaultAssetsFolder(bin), bin / "assets") << "the build's layout without an installed one";

    // Both folders exist from here on, and the installed one, beside bin and not below it, must
    // win.
    const fs::path installed = folder.path() / "share" / "quorp" / "assets";
    fs::create_directories(installed);
    EXPECT_EQ(DefaultAssetsFolder(bin), installed);
}

TEST(DefaultAssetsFolder, NamesTheBuildLayoutWhenNothingIsThere) {
    testing::TempFolder folder;
    EXPECT_EQ(DefaultAssetsFolder(folder.path() / "bin"), folder.path() / "bin" / "assets");
}

}  // namespace
}  // namespace quorp
