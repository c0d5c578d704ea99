/*
 * Tests the check of the letter pictures in an assets folder. The fixture writes a PNG header for
 * each name in the game's own letter table; the tests then leave the folder whole, swap one
 * picture for a JPEG, or damage six of them, and look at what CheckLetterPictures returns. An
 * empty list means the folder is accepted, and a problem names its file relative to the assets
 * folder.
 */
#include "game/pack/letter_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "game/pack/letter_pictures.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

// The trailing slash lets a file name be appended as plain text, the form in which a problem gives
// its file.
constexpr const char* kLetters = "streamingAssetsPath/Letters/";

// An assets folder with every letter picture the puzzle screen can ask for (headers only: the
// check reads no further).
class LetterCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const letters::LetterPicture& picture : letters::LetterPictures()) {
            assets_.Write(kLetters + picture.name + ".png", testing::PngHeader(96, 96));
        }
    }
    testing::TempFolder assets_;
};

TEST_F(LetterCheck, EveryPictureThereIsNoProblem) {
    EXPECT_TRUE(CheckLetterPictures(assets_.path()).empty());
}

TEST_F(LetterCheck, AJpegStandsInForAMissingPng) {
    // With the PNG still there, the JPEG beside it would prove nothing.
    fs::remove(assets_.path() / kLetters / "lettrea.png");
    assets_.Write(std::string(kLetters) + "lettrea.jpg", testing::GradientJpeg(8, 8));
    EXPECT_TRUE(CheckLetterPictures(assets_.path()).empty());
}

TEST_F(LetterCheck, ReportsEachUnusablePictureWithItsFile) {
    struct Case {
        const char* file;
        std::function<void(const fs::path&)> breakIt;
        const char* message;  // a part of the real one
    };
    const Case cases[] = {
        {"lettreb.png", [](const fs::path& file) { fs::remove(file); }, "missing letter picture"},
        {"lettrec.png", [](const fs::path& file) { testing::WriteText(file, ""); }, "empty file"},
        {"EmptyClav.png",
         [](const fs::path& file) {
             // create_directory cannot make a folder where a file of that name stands, so the
             // picture goes first.
             fs::remove(file);
             fs::create_directory(file);
         },
         "is a directory"},
        {"lettred.png", [](const fs::path& file) { testing::WriteText(file, "GIF89a"); },
         "not a PNG or JPEG"},
        {"lettree.png",
         [](const fs::path& file) { testing::WriteText(file, testing::PngHeader(65500, 65500)); },
         "picture of 65500 x 65500 pixels is too large"},
        {"lettref.png",
         [](const fs::path& file) {
             testing::WriteText(file, testing::ClaimJpegSize(testing::GradientJpeg(8, 8), 65500, 65500));
         },
         "picture of 65500 x 65500 pixels is too large"},
    };
    // The six faults share one folder and one check. The count shows that no fault hides another
    // and no sound picture is reported; the search by file makes the order of the problems
    // irrelevant.
    for (const Case& c : cases) c.breakIt(assets_.path() / kLetters / c.file);
    const std::vector<PackProblem> problems = CheckLetterPictures(assets_.path());
    ASSERT_EQ(problems.size(), std::size(cases));
    for (const Case& c : cases) {
        auto found = std::find_if(problems.begin(), problems.end(), [&](const PackProblem& problem) {
            return problem.file == std::string(kLetters) + c.file;
        });
        ASSERT_NE(found, problems.end()) << c.file;
        EXPECT_NE(found->message.find(c.message), std::string::npos) << c.file << ": " << found->message;
    }
}

}  // namespace
}  // namespace quorp
