// `quorp-pack make` on a folder of photos: every fault of the word file with its place and nothing
// written, or a whole pack with warnings for what is only a pity.
#include "tools/pack/pack_make.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

#include "game/pack/pack_check.h"
#include "tests/support/case_names.h"
#include "tests/support/photo_fixtures.h"
#include "tests/support/temp_folder.h"
#include "tools/pack/pack_build.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;
using testing::Rgb;

// Four photos of 600 px with a clue in the middle (a level picture's first view is no flat colour).
std::string Photo(const Rgb& colour, int side = 600) {
    // The opposite colour, so that the middle stands out from the rest: {200, 60, 40} gives {55,
    // 195, 215}.
    const Rgb clue{255 - colour[0], 255 - colour[1], 255 - colour[2]};
    // Three by three blocks of side / 3 pixels. The side should divide by 3, as 600, 513, 510 and
    // 99 do, or the photo comes out smaller than asked for.
    return testing::BlockJpeg({{colour, colour, colour}, {colour, clue, colour}, {colour, colour, colour}},
                              side / 3);
}

constexpr const char* kRows =
    "# file\tmode\tfr\ten\tde\tes\tit\tpt\n"
    "cheval.jpg\teasy\tcheval\thorse\tpferd\tcaballo\tcavallo\tcavalo\n"
    "chat.jpg\tmedium\tchats\tkitty\tkatze\tgatos\tgatto\tgatas\n"
    "mouton.jpg\thard\tmouton\tsheep\tschaf\toveja\tpecora\tovelha\n"
    "\n"
    "tigre.jpg\tspe\ttigre\ttiger\ttiger\ttigre\ttigre\ttigre\n";

struct Made {
    bool ok = false;
    std::string summary;
    std::string report;
};

// GoogleTest makes a new object for each test, so each one gets its own temporary folder with the
// four photos and no output folder yet.
class PackMake : public ::testing::Test {
  protected:
    PackMake() {
        pictures = folder.path() / "photos";
        words = folder.path() / "words.tsv";
        out = folder.path() / "pack";
        for (const auto& [name, colour] : {std::pair{"cheval.jpg", Rgb{200, 60, 40}},
                                           {"chat.jpg", Rgb{40, 160, 60}},
                                           {"mouton.jpg", Rgb{60, 60, 200}},
                                           {"tigre.jpg", Rgb{180, 160, 40}}}) {
            testing::WriteText(pictures / name, Photo(colour));
        }
    }

    // Writes the word file, runs MakePack with the tool's default UI texts and settings, and keeps
    // the two streams apart. A failure is added to the report as a last line "failed: ...", so
    // that a test can compare faults and outcome as one list.
    Made Make(const std::string& word_file) {
        testing::WriteText(words, word_file);
        const PackBuildOptions defaults = DefaultBuildOptions();
        std::ostringstream summary, report;
        Status made = MakePack({pictures, words, out, defaults.ui_texts, defaults.settings}, summary, report);
        if (!made) report << "failed: " << made.error().message << "\n";
        return {made.ok(), summary.str(), report.str()};
    }

    // The lines of the report that are not progress.
    static std::vector<std::string> Said(const std::string& report) {
        std::vector<std::string> lines;
        std::istringstream in(report);
        for (std::string line; std::getline(in, line);) {
            // Progress lines are dropped because they are no fault or warning. What is left is
            // compared whole, so one unexpected line fails a test.
            if (!line.starts_with("pictures ")) lines.push_back(line);
        }
        return lines;
    }

    // Nothing beside the word file and the photos: no pack, no half-made folder.
    std::vector<std::string> WrittenBeside() const {
        std::vector<std::string> names;
        // A directory is listed in no fixed order. That does no harm here, as the tests expect
        // either no name or the single name "pack".
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "photos" && name != "words.tsv") names.push_back(name);
        }
        return names;
    }

    testing::TempFolder folder;
    fs::path pictures, words, out;
};

TEST_F(PackMake, MakesAPackThatTheGameTakesWithTheLevelsInTheWordFilesOrder) {
    // The added row covers several rules at once. Capitals become small letters, the empty English
    // and Portuguese answers take the French "loup", a focus point is accepted, and chat.jpg
    // serves a second level. It comes last in the file but is easy 2, as levels are counted within
    // their mode.
    const Made made = Make(std::string(kRows) + "chat.jpg\teasy\tLOUP\t\tWolf\tlobo\tlupo\t\t0.1\t0.9\n");
    ASSERT_TRUE(made.ok) << made.report;
    EXPECT_EQ(Said(made.report), std::vector<std::string>{});
    EXPECT_EQ(made.summary,
              "easy: 2 levels\n"
              "easy 1: cheval / horse / pferd / caballo / cavallo / cavalo\n"
              "easy 2: loup / loup / wolf / lobo / lupo / loup\n"
              "medium: 1 level\n"
              "medium 1: chats / kitty / katze / gatos / gatto / gatas\n"
              "hard: 1 level\n"
              "hard 1: mouton / sheep / schaf / oveja / pecora / ovelha\n"
              "spe: 1 level\n"
              "spe 1: tigre / tiger / tiger / tigre / tigre / tigre\n");
    EXPECT_EQ(CheckPack(out, PictureCheck::Decode), std::vector<PackProblem>{});
    for (const char* file :
         {"easy/lvl1.jpg", "easy/thumb2.jpg", "spe/lvl1.jpg", "text/pt.xml", "manifest.xml"})
        EXPECT_TRUE(fs::is_regular_file(out / file)) << file;
    // The credits name the photo behind each level, here the one used a second time.
    EXPECT_NE(testing::ReadText(out / "CREDITS.txt").find("easy/lvl2.jpg  chat.jpg\n"), std::string::npos);
    EXPECT_EQ(WrittenBeside(), std::vector<std::string>{"pack"});
}

TEST_F(PackMake, ReadsAWordFileAsASpreadsheetSavesIt) {
    // a byte order mark, and lines ending in CR LF
    std::string saved = "\xEF\xBB\xBF";
    // Only the line ends change. A CR that was not removed would stick to the last column and
    // become part of the Portuguese answer.
    for (char c : std::string(kRows)) saved += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Made made = Make(saved);
    ASSERT_TRUE(made.ok) << made.report;
    // The line break at the end of the searched text matters: with a CR left after "cavalo" it
    // would not be found.
    EXPECT_NE(made.summary.find("\neasy 1: cheval / horse / pferd / caballo / cavallo / cavalo\n"),
              std::string::npos);
    EXPECT_NE(made.summary.find("\nspe 1: tigre / tiger / tiger / tigre / tigre / tigre\n"),
              std::string::npos);
}

TEST_F(PackMake, GoesIntoAnEmptyFolderButNeverIntoOneWithFiles) {
    fs::create_directories(out);
    ASSERT_TRUE(Make(kRows).ok);
    // The first run has filled the folder. It is removed and made again with one foreign file, so
    // that this file alone is the reason for the refusal.
    fs::remove_all(out);
    testing::WriteText(out / "mine.txt", "a file of my own");
    const Made made = Make(kRows);
    EXPECT_FALSE(made.ok);
    EXPECT_EQ(Said(made.report), std::vector<std::string>{"failed: output folder " + out.string() +
                                                          " is not empty: give a new or empty folder"});
    EXPECT_EQ(testing::ReadText(out / "mine.txt"), "a file of my own");
    // Exactly one entry: the refused run added nothing beside the person's own file.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
}

struct FaultCase {
    const char* what;
    std::string row;    // added as line 7 of the word file
    std::string error;  // what is said of it, after "words.tsv:7: "
};

class PackMakeFault : public PackMake, public ::testing::WithParamInterface<FaultCase> {};

// Adds one faulty row to a good word file. The report must hold that fault alone and the closing
// failure line, so a fault may not lead to further messages. The good rows already cover all four
// modes, which keeps the complaint about an empty mode away.
TEST_P(PackMakeFault, IsReportedWithItsLineAndNothingIsWritten) {
    const FaultCase& c = GetParam();
    // Stand behind three of the cases: a folder with a picture's name, a text file, and a JPEG cut
    // to a third, which starts like a picture but cannot be decoded to its end.
    fs::create_directories(pictures / "folder.jpg");
    testing::WriteText(pictures / "notes.txt", "not a picture");
    const std::string whole = Photo({10, 20, 30});
    testing::WriteText(pictures / "cut.jpg", whole.substr(0, whole.size() / 3));
    const Made made = Make(std::string(kRows) + c.row + "\n");
    EXPECT_FALSE(made.ok);
    std::string error = c.error;
    // The cases are made before the temporary folder exists, so they write WORDS where a message
    // names the word file. The real path is put in here, and a message without the mark stays as
    // it is.
    if (const std::size_t at = error.find("WORDS"); at != std::string::npos)
        error.replace(at, 5, words.string());
    EXPECT_EQ(Said(made.report),
              (std::vector<std::string>{words.string() + ":7: " + error,
                                        "failed: 1 error(s) in " + words.string() + ", nothing written"}));
    EXPECT_EQ(WrittenBeside(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    WordFile, PackMakeFault,
    ::testing::Values(
        FaultCase{"missing picture", "loup.jpg\teasy\tloup\twolf\twolf\tlobo\tlupo\tlobo",
                  "loup.jpg: missing picture"},
        FaultCase{"a folder", "folder.jpg\teasy\tloup\twolf\twolf\tlobo\tlupo\tlobo",
                  "folder.jpg: is a directory"},
        FaultCase{"not a picture", "notes.txt\teasy\tloup\twolf\twolf\tlobo\tlupo\tlobo",
                  "notes.txt: not a JPEG or PNG picture"},
        FaultCase{"does not decode", "cut.jpg\teasy\tloup\twolf\twolf\tlobo\tlupo\tlobo",
                  "cut.jpg: does not decode: Premature end of JPEG file"},
        FaultCase{"no file", "\teasy\tloup\twolf\twolf\tlobo\tlupo\tlobo", "the row names no picture file"},
        FaultCase{"unknown mode", "cheval.jpg\tbeginner\tloup\twolf\twolf\tlobo\tlupo\tlobo",
                  "unknown mode \"beginner\": easy, medium, hard or spe"},
        FaultCase{"too few columns", "cheval.jpg\teasy\tloup\twolf",
                  "4 columns: a row is file, mode, fr, en, de, es, it, pt[, focus-x, focus-y]"},
        FaultCase{"one focus column", "cheval.jpg\teasy\tloup\twolf\twolf\tlobo\tlupo\tlobo\t0.5",
                  "9 columns: a row is file, mode, fr, en, de, es, it, pt[, focus-x, focus-y]"},
        FaultCase{"focus beyond 1", "cheval.jpg\teasy\tloup\twolf\twolf\tlobo\tlupo\tlobo\t1.5\t0.5",
                  "focus \"1.5 0.5\": x and y are fractions of the width and height, from 0 to 1"},
        FaultCase{"focus below 0", "cheval.jpg\teasy\tloup\twolf\twolf\tlobo\tlupo\tlobo\t0.5\t-0.1",
                  "focus \"0.5 -0.1\": x and y are fractions of the width and height, from 0 to 1"},
        FaultCase{"focus not a number", "cheval.jpg\teasy\tloup\twolf\twolf\tlobo\tlupo\tlobo\tleft\t0.5",
                  "focus \"left 0.5\": x and y are fractions of the width and height, from 0 to 1"},
        FaultCase{"a letter no key has", "cheval.jpg\teasy\tloup\tcafé\twolf\tlobo\tlupo\tlobo",
                  "en answer \"café\": the keyboard cannot spell \"é\""},
        FaultCase{"two words", "cheval.jpg\teasy\tloup\tgrey wolf\twolf\tlobo\tlupo\tlobo",
                  "en answer \"grey wolf\": the keyboard cannot spell \" \""},
        FaultCase{"over 10 letters", "cheval.jpg\teasy\tloup\thippopotamus\twolf\tlobo\tlupo\tlobo",
                  "en answer \"hippopotamus\" has 12 letters, at most 10 fit the answer row"},
        FaultCase{"a word twice", "cheval.jpg\teasy\tloup\tHorse\twolf\tlobo\tlupo\tlobo",
                  "en answer \"horse\" is also the answer at WORDS:2"},
        FaultCase{"taken from French twice", "cheval.jpg\teasy\tchats\tpuppy\twelpe\tcachorro\tcucciolo\t",
                  "fr answer \"chats\" is also the answer at WORDS:3"},
        FaultCase{"empty first answer", "cheval.jpg\teasy\t\twolf\twolf\tlobo\tlupo\tlobo",
                  "the fr answer is empty: it is the one an empty answer of the other languages takes"}),
    testing::CaseName{});

TEST_F(PackMake, ReportsEveryFaultOfTheFileInItsOrder) {
    const Made made = Make(
        "cheval.jpg\teasy\tcheval\thorse\tpferd\tcaballo\tcavallo\tcavalo\n"
        "chat.jpg\tmedium\tchat\tcat\n"
        "mouton.jpg\thard\tmouton\tsheep\tschaf\toveja\tpecora\tovelha\t2\t0\n"
        "loup.jpg\teasy\tloup\thorse\twolf\tlobo\tlupo\tlobo\n");
    EXPECT_FALSE(made.ok);
    const std::string w = words.string();
    EXPECT_EQ(Said(made.report),
              (std::vector<std::string>{
                  w + ":2: 4 columns: a row is file, mode, fr, en, de, es, it, pt[, focus-x, focus-y]",
                  w + ":3: focus \"2 0\": x and y are fractions of the width and height, from 0 to 1",
                  w + ":4: en answer \"horse\" is also the answer at " + w + ":1",
                  w + ":4: loup.jpg: missing picture",
                  w + ": no row for mode medium: the game needs a level in every mode",
                  w + ": no row for mode spe: the game needs a level in every mode",
                  "failed: 6 error(s) in " + w + ", nothing written"}));
    EXPECT_EQ(WrittenBeside(), std::vector<std::string>{});
}

TEST_F(PackMake, WarnsOfAPhotoEnlargedMoreThanTwice) {
    // 99 px make 1024 / 99 = 10.3 times. The other end is 1024 / 513 = 1.996, just under the limit
    // of two.
    testing::WriteText(pictures / "tiny.jpg", Photo({90, 30, 120}, 99));
    testing::WriteText(pictures / "just.jpg", Photo({30, 90, 120}, 510));  // 2.01x
    testing::WriteText(pictures / "half.jpg", Photo({30, 120, 90}, 513));  // 1.996x: not worth a word
    const Made made =
        Make(std::string(kRows) + "tiny.jpg\thard\ttoute\tsmall\tklein\tchico\tpiccolo\tpequeno\n" +
             "half.jpg\thard\tmoitie\thalf\thalb\tmedio\tmezzo\tmeio\n");
    ASSERT_TRUE(made.ok) << made.report;
    EXPECT_EQ(Said(made.report),
              std::vector<std::string>{
                  words.string() + ":7: tiny.jpg: warning: its square of 99 px is enlarged 10.3x to 1024 px "
                                   "and will look blurred"});
    // A warning does not cost the photo its place: it still becomes the second hard level.
    EXPECT_NE(made.summary.find("hard 2: toute / small"), std::string::npos);
}

TEST_F(PackMake, PassesOnTheContentRulesAsWarningsNamingTheRow) {
    // a first level of 4 letters: the game takes it, a shipped pack would not
    const Made made = Make(std::string(kRows).replace(std::string(kRows).find("cheval\thorse"), 6, "loup"));
    ASSERT_TRUE(made.ok) << made.report;
    // The content check speaks of a line in the built table, which a person never wrote. The row
    // in brackets leads back to the word file, where the answer can be changed.
    EXPECT_EQ(
        Said(made.report),
        std::vector<std::string>{"warning: text/fr.xml:63: lvl00: \"loup\" opens mode easy: a first level "
                                 "has at least 5 characters (" +
                                 words.string() + ":2)"});
}

}  // namespace
}  // namespace quorp
