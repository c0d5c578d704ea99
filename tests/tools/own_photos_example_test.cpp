// examples/own-photos made into a pack with `quorp-pack make`, as the README tells a person to.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/formats.h"
#include "game/pack/manifest.h"
#include "game/pack/pack_check.h"
#include "game/pack/pack_content_check.h"
#include "game/pack/pack_layout.h"
#include "game/pack/text_table_entries.h"
#include "tests/support/photo_fixtures.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tools/pack/pack_build.h"
#include "tools/pack/start_zoom.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

// Runs the built tool as a process of its own, then judges the pack by the exact summary, by the
// pack checks, by the German table and by the pixels of one picture. The error stream goes to a
// file, so progress text can be checked apart from the summary.
TEST(OwnPhotosExample, IsMadeIntoAPackThatPassesTheCheckWithTheWordFilesLevels) {
    testing::TempFolder folder;
    const fs::path example = fs::path(QUORP_SOURCE_DIR) / "examples" / "own-photos";
    const fs::path pack = folder.path() / "My quiz";
    const fs::path err_file = folder.path() / "err.txt";
    const testing::ProgramRun run =
        testing::RunProgram({QUORP_PACK_TOOL, "make", "--pictures", example.string(), "--words",
                             (example / "words.tsv").string(), "--out", pack.string()},
                            err_file.string());
    const std::string err = testing::ReadText(err_file);
    ASSERT_EQ(run.status, 0) << err;
    // Compared whole, so a missing, extra or reordered level fails. The summary counts levels from
    // 1, while the answer keys further down count from 0: "easy 2" here is lvl01 there.
    EXPECT_EQ(run.output,
              "easy: 3 levels\n"
              "easy 1: pizza / pizza / pizza / pizza / pizza / pizza\n"
              "easy 2: robot / robot / roboter / robot / robot / robô\n"
              "easy 3: soleil / sun / sonne / sol / sole / sol\n"
              "medium: 2 levels\n"
              "medium 1: guitare / guitar / gitarre / guitarra / chitarra / guitarra\n"
              "medium 2: poisson / fish / fisch / pez / pesce / peixe\n"
              "hard: 1 level\n"
              "hard 1: fusée / rocket / rakete / cohete / razzo / foguete\n"
              "spe: 1 level\n"
              "spe 1: banane / banana / banane / plátano / banana / banana\n");
    // progress alone: no error, no warning
    std::istringstream said(err);
    for (std::string line; std::getline(said, line);) EXPECT_TRUE(line.starts_with("pictures ")) << line;

    EXPECT_EQ(CheckPack(pack, PictureCheck::Decode), std::vector<PackProblem>{});
    // The content check needs the zoom a level opens with, read here from the tool's default
    // settings file. The assert comes first because the zoom is dereferenced below.
    Result<float> zoom = ReadStartZoom(DefaultBuildOptions().settings);
    ASSERT_TRUE(zoom);
    EXPECT_EQ(CheckPackContent(pack, *zoom).problems, std::vector<PackProblem>{});
    Result<PackManifest> manifest = ReadManifest(pack);
    ASSERT_TRUE(manifest) << manifest.error().message;
    // NumberOfLevel holds the last index of a mode, not its count: 3, 2, 1 and 1 levels give 2, 1,
    // 0 and 0.
    EXPECT_EQ(manifest->NumberOfLevel, (std::array<int, kModeCount>{2, 1, 0, 0}));

    // what the game reads: the German table's answers
    std::vector<PackProblem> problems;
    // A later entry replaces an earlier one with the same key. A key the table lacks reads as an
    // empty string and fails its comparison.
    std::map<std::string, std::string> german;
    for (TextEntry& entry :
         ReadTableEntries(testing::ReadText(pack / "text/de.xml"), "text/de.xml", problems))
        german[entry.key] = entry.value;
    // The first digit is the mode and the second the level, both from 0: "medium 2" is lvl11, so
    // fisch.
    EXPECT_EQ(german["lvl00"], "pizza");
    EXPECT_EQ(german["lvl01"], "roboter");
    EXPECT_EQ(german["lvl02"], "sonne");
    EXPECT_EQ(german["lvl10"], "gitarre");
    EXPECT_EQ(german["lvl11"], "fisch");
    EXPECT_EQ(german["lvl20"], "rakete");
    EXPECT_EQ(german["lvl30"], "banane");

    // robot.jpg is stored lying on its side with Exif orientation 6: the level shows it standing,
    // its two yellow eyes side by side near the top, above its red chest
    Result<Texture> robot = DecodeJpegPixels([&] {
        const std::string bytes = testing::ReadText(pack / "easy/lvl2.jpg");
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }());
    ASSERT_TRUE(robot) << robot.error().message;
    const testing::Rgb eye{255, 210, 63}, chest{230, 57, 70};
    // Both eyes lie 85 pixels from the middle column, 512 - 85 = 427 and 512 + 85 = 597, on the
    // same row. With the orientation ignored they would not be side by side there.
    EXPECT_TRUE(testing::Near(testing::PixelAt(*robot, 427, 68), eye, 24));
    EXPECT_TRUE(testing::Near(testing::PixelAt(*robot, 597, 68), eye, 24));
    EXPECT_TRUE(testing::Near(testing::PixelAt(*robot, 512, 469), chest, 24));
}

}  // namespace
}  // namespace quorp
