/*
 * Builds a complete level pack in a temporary folder, damages it one way at a time and compares
 * the problems the content check reports with the expected ones. The fixture writes the manifest,
 * one text table per language and the pictures; a test then changes the answers or a file and runs
 * the check again. Changed answers reach the check only once a table is rewritten from them. The
 * last tests need no pack: they measure the first view on small pictures held in memory, where the
 * share of the commonest colour can be worked out by hand.
 */
#include "game/pack/pack_content_check.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>

#include "game/model/special_characters.h"
#include "game/pack/first_view.h"
#include "game/pack/manifest.h"
#include "game/pack/pack_check.h"
#include "game/pack/pack_layout.h"
#include "game/pack/ui_text_keys.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

constexpr float kZoom = 2.5f;  // the game's start zoom: pictures need 1000 pixels a side

using Colour = std::array<unsigned char, 3>;

// Asks the callback for the colour of each pixel and packs the answers as three bytes a pixel, row
// by row from the top with no padding, before encoding them.
std::string Jpeg(int width, int height, const std::function<Colour(int, int)>& colour) {
    std::string rgb(static_cast<std::size_t>(width) * height * 3, '\0');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Colour c = colour(x, y);
            for (int k = 0; k < 3; ++k)
                rgb[(static_cast<std::size_t>(y) * width + x) * 3 + k] = static_cast<char>(c[k]);
        }
    }
    return testing::EncodeRgbJpeg(rgb, width, height, TJSAMP_420);
}

// A red disc of a third of the picture on a light background: a clue right in the middle.
std::string DiscJpeg(int side, int height = 0) {
    // A height of 0 stands for a square picture. The disc's radius is a sixth of the width,
    // whatever the height.
    height = height ? height : side;
    return Jpeg(side, height, [side, height](int x, int y) {
        const int dx = x - side / 2, dy = y - height / 2;
        return dx * dx + dy * dy < side * side / 36 ? Colour{200, 30, 30} : Colour{245, 240, 230};
    });
}

// The same disc pushed into a corner: the first view shows background only.
std::string CornerDiscJpeg(int side) {
    // At 1024 pixels the disc is centred on 170 with a radius of 128, so it ends near 298. The
    // first view at zoom 2.5 starts at 30% of the side, about 307, and misses it.
    return Jpeg(side, side, [side](int x, int y) {
        const int dx = x - side / 6, dy = y - side / 6;
        return dx * dx + dy * dy < side * side / 64 ? Colour{200, 30, 30} : Colour{245, 240, 230};
    });
}

// A sound pack: two easy levels, one in each other mode, every first answer five letters or more.
class PackContent : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        pack_ = fs::temp_directory_path() /
                ("quorp_pack_content_" + std::to_string(::getpid()) + "_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run left, and also the damaged pack when a test calls SetUp
        // again.
        fs::remove_all(pack_);
        answers_ = {{"lvl00", "cheval"},
                    {"lvl01", "chat"},
                    {"lvl10", "pomme"},
                    {"lvl20", "soleil"},
                    {"lvl30", "bateau"}};
        // The manifest holds the last level index of each mode, counted from 0: a 1 means two easy
        // levels and a 0 means one level.
        WriteFile(pack_ / kManifestFile, ManifestXml(PackManifest{{1, 0, 0, 0}}));
        for (int Lang = 0; Lang < kLanguageCount; ++Lang) WriteTable(Lang);
        for (const char* picture :
             {"easy/lvl1.jpg", "easy/lvl2.jpg", "medium/lvl1.jpg", "hard/lvl1.jpg", "spe/lvl1.jpg"}) {
            WriteFile(pack_ / picture, DiscJpeg(1024));
        }
    }
    void TearDown() override { fs::remove_all(pack_); }

    // Rewrites a single language from the current answers_; the other tables keep what they held.
    // That lets a test put a fault in one language alone.
    void WriteTable(int Lang) {
        std::string table = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n";
        for (std::string_view key : kUiTextKeys)
            table += "  <string name=\"" + std::string(key) + "\">text</string>\n";
        for (const auto& [key, answer] : answers_)
            table += "  <string name=\"" + key + "\">" + answer + "</string>\n";
        WriteFile(pack_ / TextTableFile(Lang), table + "</resources>\n");
    }
    static void WriteFile(const fs::path& path, const std::string& bytes) {
        quorp::testing::WriteText(path, bytes);
    }

    std::vector<std::string> Described() {
        std::vector<std::string> lines;
        for (const PackProblem& problem : CheckPackContent(pack_, kZoom).problems)
            lines.push_back(Describe(problem));
        return lines;
    }

    fs::path pack_;
    std::map<std::string, std::string> answers_;
};

TEST_F(PackContent, SoundPackPassesBothChecks) {
    EXPECT_TRUE(CheckPack(pack_, PictureCheck::Decode).empty());
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // problems.
    EXPECT_EQ(Described(), std::vector<std::string>{});
}

TEST_F(PackContent, EachRuleNamesItsFileAndLevel) {
    struct Case {
        const char* what;
        std::function<void()> breakPack;
        std::string problem;  // the start of the one problem expected
    };
    const Case cases[] = {
        {"an answer of two modes",
         [&] {
             // "pomme" is already the answer of lvl10, in another mode. Only table 3 is rewritten,
             // so only the Spanish file repeats it.
             answers_["lvl01"] = "pomme";
             WriteTable(3);
         },
         "text/es.xml:"},
        {"a short first level",
         [&] {
             // Four letters are too few for the first level of a mode, while lvl01 may keep its
             // four-letter "chat".
             answers_["lvl10"] = "pomm";
             WriteTable(4);
         },
         "text/it.xml:"},
        {"a small picture", [&] { WriteFile(pack_ / "hard/lvl1.jpg", DiscJpeg(512)); },
         "hard/lvl1.jpg: 512 pixels"},
        {"a picture not square", [&] { WriteFile(pack_ / "spe/lvl1.jpg", DiscJpeg(1024, 1100)); },
         "spe/lvl1.jpg: 1024 x 1100"},
        {"a flat first view", [&] { WriteFile(pack_ / "easy/lvl2.jpg", CornerDiscJpeg(1024)); },
         "easy/lvl2.jpg: the first view"},
    };
    for (const Case& c : cases) {
        // Restores the sound pack, answers included; otherwise the damage of the previous case
        // would add a second problem.
        SetUp();
        c.breakPack();
        const std::vector<std::string> problems = Described();
        ASSERT_EQ(problems.size(), 1u) << c.what << ": " << ::testing::PrintToString(problems);
        EXPECT_TRUE(problems[0].starts_with(c.problem)) << c.what << ": " << problems[0];
    }
}

TEST_F(PackContent, ARepeatNamesBothLevels) {
    answers_["lvl30"] = "pomme";
    WriteTable(0);
    const std::vector<std::string> problems = Described();
    // The pair gives one problem, not one for each level.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("lvl30"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("also the answer of lvl10"), std::string::npos) << problems[0];
}

TEST_F(PackContent, PlainFirstViewsAreProblemsOnlyWhenMoreThanOnePercentOfTheLevels) {
    // 101 levels: 98 easy ones and one in each other mode
    WriteFile(pack_ / kManifestFile, ManifestXml(PackManifest{{97, 0, 0, 0}}));
    // The numbers keep the answers distinct, so no repeat is reported beside the first views under
    // test.
    for (int index = 2; index <= 97; ++index)
        answers_[LevelAnswerKey(0, index)] = "mot" + std::to_string(index);
    for (int Lang = 0; Lang < kLanguageCount; ++Lang) WriteTable(Lang);
    const std::string disc = DiscJpeg(1024);
    for (int index = 2; index <= 97; ++index) WriteFile(pack_ / "easy" / LevelPictureName(index), disc);
    const std::string plain = CornerDiscJpeg(1024);

    WriteFile(pack_ / "easy/lvl40.jpg", plain);
    ContentCheck one = CheckPackContent(pack_, kZoom);
    // The message is built only if the expectation fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(one.problems.empty()) << Describe(one.problems.front());
    EXPECT_EQ(FirstViewLine(one.first_views),
              "first view: 1 of 101 levels show one colour over 85% (at most 1% may)");

    // One plain view in 101 is 0.99% and passes; two are 1.98%. Once over the limit, both pictures
    // are reported, including the one tolerated before.
    WriteFile(pack_ / "medium/lvl1.jpg", plain);
    ContentCheck two = CheckPackContent(pack_, kZoom);
    EXPECT_EQ(FirstViewLine(two.first_views),
              "first view: 2 of 101 levels show one colour over 85% (at most 1% may)");
    std::vector<std::string> described;
    for (const PackProblem& problem : two.problems) described.push_back(Describe(problem));
    ASSERT_EQ(described.size(), 2u) << ::testing::PrintToString(described);
    EXPECT_TRUE(described[0].starts_with("easy/lvl40.jpg: the first view")) << described[0];
    EXPECT_TRUE(described[1].starts_with("medium/lvl1.jpg: the first view")) << described[1];
}

// Both sizes leave 400 picture pixels across the first view: 1000 / 2.5 and 400 / 1.
TEST(MinLevelPictureSide, ShowsTheFrameAtTheStartZoomWithAtMostTwiceEnlargement) {
    EXPECT_EQ(MinLevelPictureSide(2.5f), 1000);
    EXPECT_EQ(MinLevelPictureSide(1.0f), 400);
}

Texture Flat(int side, std::uint8_t grey) {
    Texture texture;
    texture.width = texture.height = side;
    texture.rgba.assign(static_cast<std::size_t>(side) * side * 4, grey);
    return texture;
}

// Overwrites the three colour bytes and leaves alpha alone. Nothing is clipped, so the square must
// lie inside the picture.
void Paint(Texture& texture, int left, int top, int size, std::uint8_t grey) {
    for (int y = top; y < top + size; ++y) {
        for (int x = left; x < left + size; ++x) {
            for (int c = 0; c < 3; ++c)
                texture.rgba[(static_cast<std::size_t>(y) * texture.width + x) * 4 + c] = grey;
        }
    }
}

TEST(FirstViewShare, CountsTheCommonColourOfTheFirstViewOnly) {
    // The view is 100 / 2.5 = 40 pixels wide and centred, which leaves 30 on either side.
    Texture picture = Flat(100, 200);  // the first view at 2.5 is the square 30..70
    EXPECT_EQ(FirstViewShare(picture, 2.5f), 1.0);
    Paint(picture, 0, 0, 30, 0);  // outside the first view
    EXPECT_EQ(FirstViewShare(picture, 2.5f), 1.0);
    Paint(picture, 40, 40, 20, 190);  // a faint difference, like JPEG noise
    EXPECT_EQ(FirstViewShare(picture, 2.5f), 1.0);
    // Covers the faint square exactly: 20 x 20 = 400 of the view's 1600 pixels, leaving 1200 grey.
    Paint(picture, 40, 40, 20, 20);  // a dark square of a quarter of the view
    EXPECT_DOUBLE_EQ(FirstViewShare(picture, 2.5f), 0.75);
}

TEST(FirstViewShare, TellsAPlainViewFromOneWithSomethingToGoBy) {
    struct Case {
        const char* what;
        std::function<void(Texture&)> draw;  // on a 100-pixel grey picture, first view 30..70
        double share;
        bool fair;
    };
    const Case cases[] = {
        {"one flat colour", [](Texture&) {}, 1.0, false},
        {"a sliver of outline (2 of 40 columns)",
         [](Texture& t) {
             for (int y = 30; y < 70; y += 2) Paint(t, 49, y, 2, 0);
         },
         0.95, false},
        {"an edge just short of a clue (5 of 40 columns)",
         [](Texture& t) {
             for (int y = 30; y < 70; y += 5) Paint(t, 65, y, 5, 0);
         },
         0.875, false},
        {"an edge at the limit (6 of 40 columns)",
         [](Texture& t) {
             // The last square starts at row 66 and runs two rows past the view, which do not
             // count. Inside it, 6 x 40 = 240 of 1600 pixels are dark, leaving exactly 0.85: the
             // limit itself is still fair.
             for (int y = 30; y < 70; y += 6) Paint(t, 64, y, 6, 0);
         },
         0.85, true},
        {"an edge down the middle",
         [](Texture& t) {
             for (int y = 30; y < 70; y += 20) Paint(t, 50, y, 20, 0);
         },
         0.5, true},
        {"a busy view (a checker of four colours)",
         [](Texture& t) {
             // The sixteen squares take the greys 0, 40, 80 and 120 along the diagonals, four
             // squares each, so no colour exceeds a quarter.
             for (int y = 30; y < 70; y += 10)
                 for (int x = 30; x < 70; x += 10)
                     Paint(t, x, y, 10, static_cast<std::uint8_t>(40 * ((x + y) / 10 % 4)));
         },
         0.25, true},
    };
    for (const Case& c : cases) {
        Texture picture = Flat(100, 200);
        c.draw(picture);
        const double share = FirstViewShare(picture, 2.5f);
        EXPECT_DOUBLE_EQ(share, c.share) << c.what;
        EXPECT_EQ(IsFairFirstView(share), c.fair) << c.what;
    }
}

}  // namespace
}  // namespace quorp
