// The default pack the build stages is one the game accepts, and every mode unlocks by play; the
// staged letter pictures pass the start-up check too.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/letter_check.h"
#include "content/manifest.h"
#include "content/pack_check.h"

namespace quorp {
namespace {

TEST(DefaultPack, PassesTheChecksAndHasLevelsEnoughForEveryMode) {
    const std::filesystem::path pack = std::filesystem::path(QUORP_BINARY_DIR) / "assets/pack";
    ASSERT_TRUE(std::filesystem::is_directory(pack)) << pack << " is not staged: run scripts/build";
    for (const PackProblem& problem : CheckPack(pack)) ADD_FAILURE() << Describe(problem);

    Result<PackManifest> manifest = ReadManifest(pack);
    ASSERT_TRUE(manifest.ok());
    // NumberOfLevel is the last index: easy needs 100 levels, the other modes 60.
    EXPECT_GE(manifest->NumberOfLevel[0], 99);
    for (int mode = 1; mode < 4; ++mode) EXPECT_GE(manifest->NumberOfLevel[mode], 59) << mode;
}

TEST(DefaultLetters, TheStagedLetterPicturesPassTheStartUpCheck) {
    const std::filesystem::path assets = std::filesystem::path(QUORP_BINARY_DIR) / "assets";
    ASSERT_TRUE(std::filesystem::is_directory(assets / "streamingAssetsPath/Letters"))
        << assets << " has no letter pictures: run scripts/build";
    for (const PackProblem& problem : CheckLetterPictures(assets)) ADD_FAILURE() << Describe(problem);
}

}  // namespace
}  // namespace quorp
