// The start-up check of the content: a broken pack and unusable letter pictures are both listed,
// each under its own heading, with their files.
#include "game/pack/check_game_pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/pack/letter_pictures.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

TEST(CheckGameAssets, ListsThePackAndTheLetterPicturesProblems) {
    testing::TempFolder assets;
    assets.Write("pack/.keep", "");
    for (const letters::LetterPicture& picture : letters::LetterPictures()) {
        assets.Write("streamingAssetsPath/Letters/" + picture.name + ".png", testing::PngHeader(96, 96));
    }
    assets.Write("streamingAssetsPath/Letters/lettrez.png", "");

    Status checked = CheckGameAssets(assets.path(), assets.path() / "pack");
    ASSERT_FALSE(checked.ok());
    const std::string& message = checked.error().message;
    const std::string pack = "The level pack " + (assets.path() / "pack").string() + " is broken:\n";
    const std::string letters = "The letter pictures in " + assets.path().string() + " are broken:\n";
    EXPECT_EQ(message.rfind(pack + "  manifest.xml: missing manifest\n", 0), 0u) << message;
    EXPECT_NE(message.find("\n" + letters + "  streamingAssetsPath/Letters/lettrez.png: empty file"),
              std::string::npos)
        << message;
}

}  // namespace
}  // namespace quorp
