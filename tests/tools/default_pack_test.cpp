// The default pack the build stages is one the game accepts, and every mode unlocks by play; the
// staged letter pictures pass the start-up check too.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/pack/letter_check.h"
#include "game/pack/manifest.h"
#include "game/pack/pack_check.h"
#include "game/pack/pack_content_check.h"
#include "tools/pack/start_zoom.h"

namespace quorp {
namespace {

TEST(DefaultPack, PassesEveryCheckAndHasLevelsEnoughForEveryMode) {
    const std::filesystem::path pack = std::filesystem::path(QUORP_BINARY_DIR) / "assets/pack";
    ASSERT_TRUE(std::filesystem::is_directory(pack)) << pack << " is not staged: run scripts/build";
    for (const PackProblem& problem : CheckPack(pack, PictureCheck::Decode))
        ADD_FAILURE() << Describe(problem);
    // the rules of a pack that ships: no word twice, a long enough first level, sharp pictures
    // whose first view holds a clue
    Result<float> zoom = ReadStartZoom(std::filesystem::path(QUORP_BINARY_DIR) / "assets/settings.xml");
    ASSERT_TRUE(zoom.ok()) << zoom.error().message;
    for (const PackProblem& problem : CheckPackContent(pack, *zoom).problems)
        ADD_FAILURE() << Describe(problem);

    Result<PackManifest> manifest = ReadManifest(pack);
    ASSERT_TRUE(manifest.ok());
    // NumberOfLevel is the last index: easy needs 150 levels, the other modes 100.
    EXPECT_GE(manifest->NumberOfLevel[0], 149);
    for (int mode = 1; mode < 4; ++mode) EXPECT_GE(manifest->NumberOfLevel[mode], 99) << mode;
}

TEST(DefaultLetters, TheStagedLetterPicturesPassTheStartUpCheck) {
    const std::filesystem::path assets = std::filesystem::path(QUORP_BINARY_DIR) / "assets";
    ASSERT_TRUE(std::filesystem::is_directory(assets / "streamingAssetsPath/Letters"))
        << assets << " has no letter pictures: run scripts/build";
    for (const PackProblem& problem : CheckLetterPictures(assets)) ADD_FAILURE() << Describe(problem);
}

}  // namespace
}  // namespace quorp
