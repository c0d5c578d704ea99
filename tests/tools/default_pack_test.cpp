// The default pack the build stages is one the game accepts, and every mode unlocks by play; the
// staged letter pictures pass the start-up check too.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>

#include "core/formats.h"
#include "game/model/special_characters.h"
#include "game/pack/first_view.h"
#include "game/pack/letter_check.h"
#include "game/pack/manifest.h"
#include "game/pack/pack_answers.h"
#include "game/pack/pack_check.h"
#include "game/pack/pack_content_check.h"
#include "game/pack/pack_layout.h"
#include "game/pack/picture_file.h"
#include "tools/pack/difficulty.h"
#include "tools/pack/mode_assignment.h"
#include "tools/pack/start_zoom.h"
#include "tools/pack/word_frequency.h"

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
    // NumberOfLevel is the last index: each mode reaches the builder's goal.
    EXPECT_GE(manifest->NumberOfLevel[0] + 1, static_cast<int>(kEasyGoal));
    for (int mode = 1; mode < 4; ++mode)
        EXPECT_GE(manifest->NumberOfLevel[mode] + 1, static_cast<int>(kOtherModeGoal)) << mode;
}

// A mode's levels as the builder measured their difficulty: the pack's answers, how often the
// English one is spoken, the first view of the pack's picture.
std::vector<PictureCandidate> LevelsOfMode(const std::filesystem::path& pack, int mode, int count, float zoom,
                                           const WordFrequencies& frequencies) {
    std::array<std::map<std::string, PackAnswer>, kLanguageCount> tables;
    for (int Lang = 0; Lang < kLanguageCount; ++Lang) tables[Lang] = ReadPackAnswers(pack, Lang);
    std::vector<PictureCandidate> levels;
    for (int index = 0; index < count; ++index) {
        PictureCandidate level;
        for (int Lang = 0; Lang < kLanguageCount; ++Lang)
            level.answers[Lang] = tables[Lang].at(LevelAnswerKey(mode, index)).value;
        auto found = frequencies.find(level.answers[1]);
        level.frequency = found == frequencies.end() ? 0 : found->second;
        Result<std::vector<std::uint8_t>> bytes = ReadPictureFile(LevelPicturePath(pack, mode, index), "");
        Result<Texture> picture = bytes ? DecodeJpegPixels(*bytes) : Result<Texture>(bytes.error());
        EXPECT_TRUE(picture.ok()) << mode << " " << index;
        if (picture) level.first_view_share = FirstViewShare(*picture, zoom);
        levels.push_back(std::move(level));
    }
    return levels;
}

TEST(DefaultPack, HardOpensHarderThanMediumAndMediumThanEasy) {
    const std::filesystem::path pack = std::filesystem::path(QUORP_BINARY_DIR) / "assets/pack";
    ASSERT_TRUE(std::filesystem::is_directory(pack)) << pack << " is not staged: run scripts/build";
    Result<float> zoom = ReadStartZoom(std::filesystem::path(QUORP_BINARY_DIR) / "assets/settings.xml");
    ASSERT_TRUE(zoom.ok()) << zoom.error().message;
    Result<WordFrequencies> frequencies =
        ReadWordFrequencies(std::filesystem::path(QUORP_SOURCE_DIR) / "tools/pack/sources/node_modules");
    ASSERT_TRUE(frequencies.ok()) << frequencies.error().message;
    std::array<double, 3> difficulty{};
    for (int mode = 0; mode < 3; ++mode)
        difficulty[mode] = FirstLevelsDifficulty(LevelsOfMode(pack, mode, 10, *zoom, *frequencies));
    EXPECT_LT(difficulty[0], difficulty[1]);
    EXPECT_LT(difficulty[1], difficulty[2]);
}

TEST(DefaultLetters, TheStagedLetterPicturesPassTheStartUpCheck) {
    const std::filesystem::path assets = std::filesystem::path(QUORP_BINARY_DIR) / "assets";
    ASSERT_TRUE(std::filesystem::is_directory(assets / "streamingAssetsPath/Letters"))
        << assets << " has no letter pictures: run scripts/build";
    for (const PackProblem& problem : CheckLetterPictures(assets)) ADD_FAILURE() << Describe(problem);
}

}  // namespace
}  // namespace quorp
