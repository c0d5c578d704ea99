#include "tools/pack/pack_build.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "content/manifest.h"
#include "content/pack_check.h"
#include "content/pack_layout.h"
#include "content/text_table_entries.h"
#include "content/ui_text_keys.h"
#include "state/special_characters.h"
#include "tests/support/temp_folder.h"
#include "tools/pack/fluent_emoji.h"
#include "tools/pack/picture_render.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text) {
    quorp::testing::WriteText(path, text);
}
std::string ReadFile(const fs::path& path) {
    return quorp::testing::ReadText(path);
}

// A square of `colour` at (x, y) on a transparent 100 x 100 drawing.
std::string SquareSvg(int x, int y, int side, const char* colour) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
           "<rect x=\"" +
           std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(side) +
           "\" height=\"" + std::to_string(side) + "\" fill=\"" + colour + "\"/></svg>";
}

// name in fr, en, de, es, it, pt
using Names = std::array<std::string, kLanguageCount>;

void AddStamp(const fs::path& root, const std::string& id, const Names& names) {
    std::string description = names[1] + "\n";
    for (int Lang : {0, 2, 3, 4, 5}) description += ReturnLangString(Lang) + ".utf8=" + names[Lang] + "\n";
    description += "pt_BR.utf8=Nome brasileiro que não conta\n";
    WriteFile(root / "stamps" / (id + ".txt"), description);
    WriteFile(root / "stamps" / (id + ".svg"), SquareSvg(10, 20, 30, "#884422"));
}

// A small world of sources: ten usable pictures, one more with a repeated word, three unusable.
class PackBuild : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("quorp_pack_build_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        const fs::path sources = root_ / "sources";
        AddStamp(sources, "animals/cat",
                 {"Un chat.", "A cat.", "Eine Katze.", "Un gato.", "Un gatto.", "Um gato."});
        AddStamp(sources, "animals/cat-1",
                 {"Un chat.", "A cat.", "Eine Katze.", "Un gato.", "Un gatto.", "Um gato."});
        AddStamp(sources, "animals/dog",
                 {"Un chien.", "A dog.", "Ein Hund.", "Un perro.", "Un cane.", "Um cão."});
        AddStamp(sources, "animals/horse",
                 {"Un cheval.", "A horse.", "Ein Pferd.", "Un caballo.", "Un cavallo.", "Um cavalo."});
        AddStamp(sources, "food/apple",
                 {"Une pomme.", "An apple.", "Ein Apfel.", "Una manzana.", "Una mela.", "Uma maçã."});
        AddStamp(
            sources, "food/strawberry",
            {"Une fraise.", "A strawberry.", "Eine Erdbeere.", "Una fresa.", "Una fragola.", "Um morango."});
        AddStamp(sources, "food/pepper",  // several words in Spanish: not usable
                 {"Un poivron.", "A pepper.", "Eine Paprika.", "Un pimiento rojo.", "Un peperone.",
                  "Um pimento."});
        AddStamp(sources, "sky/sun",
                 {"Le soleil.", "The sun.", "Die Sonne.", "El sol.", "Il sole.", "O sol."});
        AddStamp(sources, "sky/moon",
                 {"La lune.", "The moon.", "Der Mond.", "La luna.", "La luna.", "A lua."});

        const fs::path npm = sources / "node_modules";
        WriteFile(npm / "fluentui-emoji/package.json", R"({"version": "9.9.9"})");
        WriteFile(npm / "emojibase-data/package.json", R"({"version": "8.8.8"})");
        // hexcode -> names by language
        const std::map<std::string, Names> emoji = {
            {"1F98D", {"gorille", "gorilla", "Gorilla", "gorila", "gorilla", "gorila"}},
            {"1F353",
             {"fraise", "strawberry", "Erdbeere", "fresa", "fragola", "morango"}},  // the stamp's words
            {"1F511", {"clé", "key", "Schlüssel", "llave", "chiave", "chave"}},
            {"1F95A", {"œuf", "egg", "Ei", "huevo", "uovo", "ovo"}},
            {"1F600",
             {"visage souriant", "grinning face", "grinsendes Gesicht", "cara sonriendo", "faccina",
              "rosto"}},
            {"1F4A7", {"goutte", "droplet", "Tropfen", "gota", "goccia", "gota"}},  // has no picture
        };
        for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
            std::string json = "[";
            for (const auto& [hexcode, names] : emoji) {
                json += std::string(json.size() > 1 ? "," : "") + "{\"hexcode\":\"" + hexcode +
                        "\",\"label\":\"" + names[Lang] + "\",\"group\":3}";
            }
            WriteFile(npm / "emojibase-data" / ReturnLangString(Lang) / "compact.json", json + "]");
        }
        for (const char* picture : {"gorilla", "strawberry", "key-default", "egg", "grinning-face"}) {
            WriteFile(npm / "fluentui-emoji/icons/flat" / (std::string(picture) + ".svg"),
                      SquareSvg(50, 50, 40, "#2266aa"));
        }

        for (int Lang = 0; Lang < kLanguageCount; ++Lang) {  // a stand-in for the hand-written UI tables
            std::string table = "<resources>\n";
            for (std::string_view key : kUiTextKeys) {
                table += "<string name=\"" + std::string(key) + "\">" + std::string(key) + "</string>\n";
            }
            table += "<string name=\"lvl00\">stale answer of a hand-written table</string>\n";
            WriteFile(root_ / "texts" / (ReturnLangString(Lang) + ".xml"), table + "</resources>\n");
        }
        options_.ui_texts = root_ / "texts";
        UseSourceRoot(options_, sources);
        options_.out = root_ / "pack";
        options_.jobs = 3;
    }
    void TearDown() override { fs::remove_all(root_); }

    // key -> last value, for one language of the built pack
    std::map<std::string, std::string> Table(int Lang) {
        std::vector<PackProblem> problems;
        std::map<std::string, std::string> table;
        for (TextEntry& entry :
             ReadTableEntries(ReadFile(options_.out / TextTableFile(Lang)), TextTableFile(Lang), problems)) {
            table[entry.key] = entry.value;
        }
        EXPECT_TRUE(problems.empty());
        return table;
    }

    fs::path root_;
    PackBuildOptions options_;
    std::ostringstream progress_;
};

TEST_F(PackBuild, MakesASoundPackOfEveryUsablePictureOnce) {
    ASSERT_TRUE(BuildPack(options_, progress_).ok()) << BuildPack(options_, progress_).error().message;
    EXPECT_TRUE(CheckPack(options_.out).empty());
    const PackManifest manifest = *ReadManifest(options_.out);
    // 12 usable pictures (pepper, the grinning face and the droplet are not); a second cat or
    // strawberry may serve only in another mode than the first
    int levels = 0;
    for (int last : manifest.NumberOfLevel) levels += last + 1;
    EXPECT_EQ(levels, 11);
    for (int last : manifest.NumberOfLevel) EXPECT_GE(last, 0);
    EXPECT_NE(progress_.str().find("pictures 11/11"), std::string::npos);

    std::set<std::string> english;
    std::size_t longest_easy = 0, shortest_hard = 99;
    for (int m = 0; m < kModeCount; ++m) {
        for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
            const auto table = Table(Lang);
            std::set<std::string> in_mode;
            for (int index = 0; index <= manifest.NumberOfLevel[m]; ++index) {
                const std::string answer = table.at(LevelAnswerKey(m, index));
                EXPECT_TRUE(in_mode.insert(answer).second) << "twice in mode " << m << ": " << answer;
                if (Lang == 1) english.insert(answer);
                if (Lang == 1 && m == 0) longest_easy = std::max(longest_easy, answer.size());
                if (Lang == 1 && m == 2) shortest_hard = std::min(shortest_hard, answer.size());
            }
        }
    }
    EXPECT_EQ(english, (std::set<std::string>{"apple", "cat", "dog", "egg", "gorilla", "horse", "key", "moon",
                                              "strawberry", "sun"}));
    EXPECT_LE(longest_easy, shortest_hard);
    EXPECT_EQ(Table(0).at("Retour"), "Retour");
    EXPECT_NE(Table(0).at("lvl00"), "stale answer of a hand-written table");
    EXPECT_NE(ReadFile(options_.out / kCreditsFile).find("fluentui-emoji 9.9.9"), std::string::npos);
}

TEST_F(PackBuild, SameSourcesGiveByteIdenticalPacksWhateverTheWorkers) {
    ASSERT_TRUE(BuildPack(options_, progress_).ok());
    const fs::path first = options_.out;
    options_.out = root_ / "again";
    options_.jobs = 1;
    ASSERT_TRUE(BuildPack(options_, progress_).ok());
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(first)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(first));
    }
    for (const auto& entry : fs::recursive_directory_iterator(options_.out)) {
        if (entry.is_regular_file()) {
            EXPECT_TRUE(files.contains(entry.path().lexically_relative(options_.out)));
        }
    }
    for (const fs::path& file : files)
        EXPECT_EQ(ReadFile(first / file), ReadFile(options_.out / file)) << file;
}

TEST_F(PackBuild, RefusesWhatItCannotBuildFrom) {
    struct Case {
        const char* what;
        std::function<void()> breakSetup;
        const char* message;
    };
    const Case cases[] = {
        {"missing UI table", [&] { fs::remove(root_ / "texts/pt.xml"); }, "pt.xml is missing"},
        {"broken UI table", [&] { WriteFile(root_ / "texts/de.xml", "<resources>\n<string name=\"a\">"); },
         "de.xml:2"},
        {"no stamps", [&] { fs::remove_all(root_ / "sources/stamps"); }, "Tux Paint stamps not found"},
        {"no emoji names", [&] { fs::remove_all(root_ / "sources/node_modules/emojibase-data/it"); },
         "it/compact.json"},
        {"output in use", [&] { WriteFile(root_ / "pack/keep.txt", "mine"); }, "is not empty"},
    };
    for (const Case& c : cases) {
        SetUp();
        c.breakSetup();
        Status built = BuildPack(options_, progress_);
        ASSERT_FALSE(built.ok()) << c.what;
        EXPECT_NE(built.error().message.find(c.message), std::string::npos)
            << c.what << ": " << built.error().message;
    }
    EXPECT_EQ(ReadFile(root_ / "pack/keep.txt"), "mine");  // the folder in use is left as it was
}

TEST(FluentFileName, FollowsThePictureNaming) {
    const std::pair<const char*, const char*> cases[] = {
        {"gorilla", "gorilla"},
        {"one o\xE2\x80\x99"
         "clock",
         "one-oclock"},
        {"O button (blood type)", "o-button-blood-type"},
        {"T-Shirt", "t-shirt"},
        {"flag: France", "flag-france"},
    };
    for (const auto& [name, file] : cases) EXPECT_EQ(FluentFileName(name), file) << name;
}

TEST(RenderLevelPicture, CropsTheDrawingAndCentresItOnAnOpaqueSquare) {
    const fs::path svg = fs::temp_directory_path() / "quorp_render_square.svg";
    WriteFile(svg, SquareSvg(0, 0, 20, "#ff0000"));  // a small square in a corner
    Result<std::vector<std::uint8_t>> jpeg = RenderLevelPicture(svg, 256);
    fs::remove(svg);
    ASSERT_TRUE(jpeg.ok()) << jpeg.error().message;

    tjhandle decoder = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    ASSERT_EQ(
        tjDecompressHeader3(decoder, jpeg->data(), jpeg->size(), &width, &height, &subsampling, &colorspace),
        0);
    EXPECT_EQ(width, 256);
    EXPECT_EQ(height, 256);
    std::vector<unsigned char> rgb(256 * 256 * 3);
    ASSERT_EQ(tjDecompress2(decoder, jpeg->data(), jpeg->size(), rgb.data(), 256, 0, 256, TJPF_RGB, 0), 0);
    tjDestroy(decoder);
    auto pixel = [&](int x, int y) { return &rgb[(y * 256 + x) * 3]; };
    for (auto [x, y] : {std::pair{128, 128}, {30, 30}, {225, 225}}) {  // the square fills the middle
        EXPECT_GT(pixel(x, y)[0], 200) << x << "," << y;
        EXPECT_LT(pixel(x, y)[1], 60) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{3, 3}, {252, 252}, {128, 2}}) {  // the margin is opaque background
        EXPECT_GT(pixel(x, y)[1], 200) << x << "," << y;
    }
}

}  // namespace
}  // namespace quorp
