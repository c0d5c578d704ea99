/*
 * Tests the check of a level pack: its manifest, its text table for each language and its level
 * pictures. The fixture writes a small sound pack into a temporary folder; tests damage it and
 * compare the problems CheckPack returns. CheckPack runs at two depths, Header for the start of
 * the game and Decode for the full check, and several tests pin down where the two agree and where
 * only decoding finds the fault. Tests that loop over kinds of damage to the pack's files call
 * SetUp again for each kind, so that none carries over to the next.
 */
#include "game/pack/pack_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>

#include "core/formats.h"
#include "core/picture_header.h"
#include "game/model/special_characters.h"
#include "game/pack/manifest.h"
#include "game/pack/pack_layout.h"
#include "game/pack/ui_text_keys.h"
#include "tests/support/many_scan_jpeg.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

// A 64 x 64 gradient: enough picture data that a cut-off file loses part of it, not its header.
std::string TinyJpeg() {
    return testing::GradientJpeg(64, 64);
}

// SetUp relies on this to make missing folders: it writes into a pack folder it has just removed.
void WriteFile(const fs::path& path, const std::string& text) {
    quorp::testing::WriteText(path, text);
}
std::string ReadFile(const fs::path& path) {
    return quorp::testing::ReadText(path);
}

// Changes the first match only. The ASSERT returns from this function and not from its caller, so
// when the text is not found the failure is recorded and the test goes on with the file unchanged.
void Replace(const fs::path& path, const std::string& from, const std::string& to) {
    std::string text = ReadFile(path);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << path;
    WriteFile(path, text.replace(at, from.size(), to));
}

// Gives the line of the first match, so the part looked for must not occur earlier in the file.
int LineOf(const fs::path& path, const std::string& part) {
    const std::string text = ReadFile(path);
    return LineOfOffset(text, static_cast<std::ptrdiff_t>(text.find(part)));
}

// A sound pack: two easy levels, one level in each other mode, one entry per line.
class PackCheck : public ::testing::Test {
  protected:
    // Tests also call this inside their loops to get the sound pack back, so it has to work on a
    // folder that is already filled. The process id and the test's name in the path keep tests
    // running at the same time out of each other's folders.
    void SetUp() override {
        pack_ = fs::temp_directory_path() /
                ("quorp_pack_check_" + std::to_string(::getpid()) + "_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(pack_);
        // These are last level indexes, not counts: {1, 0, 0, 0} stands for two easy levels and
        // one level in each other mode.
        WriteFile(pack_ / kManifestFile, ManifestXml(PackManifest{{1, 0, 0, 0}}));
        for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
            std::string table = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n";
            for (std::string_view key : kUiTextKeys) {
                table +=
                    "  <string name=\"" + std::string(key) + "\">text of " + std::string(key) + "</string>\n";
            }
            // A key holds the mode's digit and then the level index from 0, while picture names
            // count from 1: lvl01 is the answer for easy/lvl2.jpg and lvl30 the one for
            // spe/lvl1.jpg.
            for (const char* key : {"lvl00", "lvl01", "lvl10", "lvl20", "lvl30"}) {
                table += "  <string name=\"" + std::string(key) + "\">chat</string>\n";
            }
            WriteFile(pack_ / TextTableFile(Lang), table + "</resources>\n");
        }
        for (const char* picture :
             {"easy/lvl1.jpg", "easy/lvl2.jpg", "medium/lvl1.jpg", "hard/lvl1.jpg", "spe/lvl1.jpg"}) {
            WriteFile(pack_ / picture, TinyJpeg());
        }
    }
    void TearDown() override { fs::remove_all(pack_); }

    fs::path pack_;
};

TEST_F(PackCheck, SoundPackHasNoProblem) {
    EXPECT_TRUE(CheckPack(pack_, PictureCheck::Header).empty());
    EXPECT_TRUE(CheckPack(pack_, PictureCheck::Decode).empty());
    // Reading the manifest back shows that ReadManifest recovers the level indexes that
    // ManifestXml wrote in SetUp.
    EXPECT_EQ(*ReadManifest(pack_), (PackManifest{{1, 0, 0, 0}}));
}

TEST_F(PackCheck, PictureAtTheTopOfThePackStandsInForTheModeFolder) {
    // The rename leaves the hard folder without its picture, so a pack with no problem shows that
    // the one at the top was found instead.
    fs::rename(pack_ / "hard/lvl1.jpg", pack_ / "lvl1.jpg");
    EXPECT_TRUE(CheckPack(pack_, PictureCheck::Decode).empty());
}

// One way to damage the sound pack, with the single problem it must lead to.
struct Breakage {
    const char* what;
    std::function<void(const fs::path&)> breakPack;
    std::function<PackProblem(const fs::path&)> expected;  // message: a part of the real one
    bool decodeOnly = false;  // the picture's header is sound: only a full decode finds the fault
};

TEST_F(PackCheck, ReportsEachFaultWithItsPlace) {
    const Breakage cases[] = {
        {"missing UI key",
         [](const fs::path& p) {
             // The entry goes but its line break stays. A missing entry has no place in the table,
             // so the problem is expected without a line.
             Replace(p / "text/de.xml", "<string name=\"zoom\">text of zoom</string>", "");
         },
         [](const fs::path&) {
             return PackProblem{"text/de.xml", 0, "zoom", "missing text"};
         }},
        {"missing answer",
         [](const fs::path& p) { Replace(p / "text/fr.xml", "<string name=\"lvl01\">chat</string>", ""); },
         [](const fs::path&) {
             return PackProblem{"text/fr.xml", 0, "lvl01", "missing level answer"};
         }},
        {"character without a picture",
         [](const fs::path& p) { Replace(p / "text/en.xml", "name=\"lvl10\">chat", "name=\"lvl10\">löwe"); },
         [](const fs::path& p) {
             return PackProblem{"text/en.xml", LineOf(p / "text/en.xml", "lvl10"), "lvl10",
                                "'ö' has no letter picture in en"};
         }},
        {"answer too long",
         [](const fs::path& p) {
             // Eleven letters, one more than an answer may have.
             Replace(p / "text/es.xml", "name=\"lvl20\">chat", "name=\"lvl20\">abcdefghijk");
         },
         [](const fs::path& p) {
             return PackProblem{"text/es.xml", LineOf(p / "text/es.xml", "lvl20"), "lvl20",
                                "has 11 characters"};
         }},
        {"empty answer",
         [](const fs::path& p) { Replace(p / "text/pt.xml", "name=\"lvl30\">chat", "name=\"lvl30\">"); },
         [](const fs::path& p) {
             return PackProblem{"text/pt.xml", LineOf(p / "text/pt.xml", "lvl30"), "lvl30", "empty"};
         }},
        {"missing picture", [](const fs::path& p) { fs::remove(p / "hard/lvl1.jpg"); },
         [](const fs::path&) {
             return PackProblem{"hard/lvl1.jpg", 0, "", "missing level picture"};
         }},
        {"picture that is no JPEG",
         [](const fs::path& p) { WriteFile(p / "easy/lvl2.jpg", "GIF89a, not a jpeg"); },
         [](const fs::path&) {
             return PackProblem{"easy/lvl2.jpg", 0, "", "not a JPEG: "};
         }},
        {"empty picture", [](const fs::path& p) { WriteFile(p / "easy/lvl2.jpg", ""); },
         [](const fs::path&) {
             return PackProblem{"easy/lvl2.jpg", 0, "", "empty file"};
         }},
        {"folder where a picture should be",
         [](const fs::path& p) {
             fs::remove(p / "medium/lvl1.jpg");
             fs::create_directory(p / "medium/lvl1.jpg");
         },
         [](const fs::path&) {
             return PackProblem{"medium/lvl1.jpg", 0, "", "is a directory"};
         }},
        // A few hundred bytes that would otherwise cost 12 GB of pixels at every start.
        {"picture claiming 65500 x 65500",
         [](const fs::path& p) {
             WriteFile(p / "easy/lvl1.jpg", testing::ClaimJpegSize(TinyJpeg(), 65500, 65500));
         },
         [](const fs::path&) {
             return PackProblem{"easy/lvl1.jpg", 0, "", "picture of 65500 x 65500 pixels is too large"};
         }},
        // A small file whose scans would cost seconds of decoding at every picture shown. Its
        // scans run through the whole file, which the start-up check does not read: the decoder
        // refuses it when the level shows.
        {"picture of 101 scans",
         [](const fs::path& p) { WriteFile(p / "easy/lvl2.jpg", testing::ManyScanJpeg(64, 64, 101)); },
         [](const fs::path&) {
             return PackProblem{"easy/lvl2.jpg", 0, "",
                                "JPEG of more than 100 scans is too costly to decode"};
         },
         true},
        {"picture of 16384 x 4096, headers only",
         [](const fs::path& p) { WriteFile(p / "medium/lvl1.jpg", testing::HeadersOnlyJpeg(16384, 4096)); },
         [](const fs::path&) {
             return PackProblem{"medium/lvl1.jpg", 0, "", "picture of 16384 x 4096 pixels is too large"};
         }},
        // libjpeg-turbo only warns about it; the game's decoder refuses it, so the check does too.
        {"picture without its end marker",
         [](const fs::path& p) {
             // The last two bytes of a JPEG are its end marker, FF D9. Cutting them leaves the
             // headers and the pixel data whole.
             const std::string jpeg = TinyJpeg();
             WriteFile(p / "hard/lvl1.jpg", jpeg.substr(0, jpeg.size() - 2));
         },
         [](const fs::path&) {
             return PackProblem{"hard/lvl1.jpg", 0, "", "damaged JPEG"};
         },
         true},
        {"truncated picture",
         [](const fs::path& p) {
             // Half the file still has its headers but lacks pixel data, so the header check
             // accepts it and the decoder does not.
             const std::string jpeg = TinyJpeg();
             WriteFile(p / "spe/lvl1.jpg", jpeg.substr(0, jpeg.size() / 2));
         },
         [](const fs::path&) {
             return PackProblem{"spe/lvl1.jpg", 0, "", "damaged JPEG"};
         },
         true},
        {"malformed table",
         [](const fs::path& p) {
             Replace(p / "text/it.xml", "text of stay</string>", "text of stay</strin>");
         },
         [](const fs::path& p) {
             // An empty expected message is found in whatever text is reported, so this case fixes
             // the file, line and key but not the wording.
             return PackProblem{"text/it.xml", LineOf(p / "text/it.xml", "\"stay\""), "", ""};
         }},
        {"string without a name",
         [](const fs::path& p) {
             // The stray entry goes on the same line as lvlup. The other entries have a name
             // attribute, so "<string>" finds this one alone.
             Replace(p / "text/de.xml", "<string name=\"lvlup\">",
                     "<string>stray</string><string name=\"lvlup\">");
         },
         [](const fs::path& p) {
             return PackProblem{"text/de.xml", LineOf(p / "text/de.xml", "<string>"), "", "without a name"};
         }},
        {"second top-level element",
         [](const fs::path& p) { Replace(p / "text/it.xml", "</resources>", "</resources>\n<resources/>"); },
         [](const fs::path& p) {
             // The slash keeps the search from matching the opening <resources> tag, so this is
             // the line of the second element.
             return PackProblem{"text/it.xml", LineOf(p / "text/it.xml", "<resources/>"), "",
                                "more than one top-level element"};
         }},
        // The game visits a table's own entries before those of a table inside it, so the inner
        // entry is the one it reads, and the one checked.
        {"answer of a nested table",
         [](const fs::path& p) {
             // The outer lvl01 keeps its sound answer, so a check that looked at that one would
             // report nothing and fail the case.
             Replace(p / "text/fr.xml", "<string name=\"lvl01\">chat</string>",
                     "<resources><string name=\"lvl01\">löwe</string></resources>"
                     "<string name=\"lvl01\">chat</string>");
         },
         [](const fs::path& p) {
             return PackProblem{"text/fr.xml", LineOf(p / "text/fr.xml", "löwe"), "lvl01",
                                "'ö' has no letter picture in fr"};
         }},
        {"manifest level count",
         [](const fs::path& p) {
             Replace(p / "manifest.xml", "name=\"hard\" NumberOfLevel=\"0\"",
                     "name=\"hard\" NumberOfLevel=\"x\"");
         },
         [](const fs::path& p) {
             return PackProblem{"manifest.xml", LineOf(p / "manifest.xml", "hard"), "",
                                "is not a level index"};
         }},
        // Past the 450 levels the save has room for: refused before any level is checked.
        {"manifest level count of 2147483647",
         [](const fs::path& p) {
             Replace(p / "manifest.xml", "name=\"spe\" NumberOfLevel=\"0\"",
                     "name=\"spe\" NumberOfLevel=\"2147483647\"");
         },
         [](const fs::path& p) {
             return PackProblem{"manifest.xml", LineOf(p / "manifest.xml", "spe"), "",
                                "NumberOfLevel \"2147483647\" is more than 449"};
         }},
    };
    for (const Breakage& c : cases) {
        SetUp();
        c.breakPack(pack_);
        const PackProblem expected = c.expected(pack_);
        // A fault that only decoding finds must leave the header check silent. The others must
        // show up there as exactly one problem, so a fault that set off further problems would
        // fail here.
        EXPECT_EQ(CheckPack(pack_, PictureCheck::Header).size(), c.decodeOnly ? 0u : 1u)
            << c.what << ": the start-up check";
        const std::vector<PackProblem> problems = CheckPack(pack_, PictureCheck::Decode);
        // A wrong count ends the test here, because problems[0] is read below.
        ASSERT_EQ(problems.size(), 1u)
            << c.what << ": " << (problems.empty() ? "none" : Describe(problems[0]));
        EXPECT_EQ(problems[0].file, expected.file) << c.what;
        EXPECT_EQ(problems[0].line, expected.line) << c.what;
        EXPECT_EQ(problems[0].key, expected.key) << c.what;
        EXPECT_NE(problems[0].message.find(expected.message), std::string::npos)
            << c.what << ": " << problems[0].message;
    }
}

// A comment segment of `bytes` bytes in all (at most 65537).
std::string CommentSegment(std::size_t bytes) {
    // FF FE marks a comment. The two length bytes that follow, high byte first, count themselves
    // but not the marker, hence bytes - 2: for 6000 bytes the length is 5998, written 17 6E, and
    // 5996 bytes of filler follow. A length of 65535 is the most two bytes can hold, which gives
    // the limit of 65537.
    std::string segment = "\xFF\xFE";
    segment += static_cast<char>((bytes - 2) >> 8);
    segment += static_cast<char>((bytes - 2) & 0xFF);
    return segment + std::string(bytes - 4, 'c');
}

// The JPEG with `comments` comment segments of `bytes` bytes right after its start of image: its
// frame header then lies beyond the first blocks of the file.
std::string WithCommentsFirst(const std::string& jpeg, std::size_t bytes, int comments = 1) {
    // The first two bytes are the start-of-image marker, which has to stay in front. One segment
    // cannot pass 65537 bytes, so a longer stretch takes several: 12 of 65000 bytes push the frame
    // header back by 780000.
    std::string withComments = jpeg.substr(0, 2);
    for (int i = 0; i < comments; ++i) withComments += CommentSegment(bytes);
    return withComments + jpeg.substr(2);
}

// What the start-up check makes of a picture: what it made when it read the whole file.
TEST_F(PackCheck, TheStartUpCheckJudgesAPictureByItsFirstBytesAsByTheWholeFile) {
    const std::string jpeg = TinyJpeg();
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;  // the start of the message, or nullptr for a sound picture
    };
    // The cuts are placed by marker: FF C0 opens the frame header and FF DA the first scan. Six
    // bytes from FF C0 keep the marker, the length, the precision and one byte of the height, so
    // the size cannot be read. A cut in the pixels is no problem at this depth, as the headers are
    // complete.
    const Case cases[] = {
        {"good", jpeg, nullptr},
        {"good, its frame header past the first block", WithCommentsFirst(jpeg, 6000), nullptr},
        {"good, its frame header past 780 kB of comments", WithCommentsFirst(jpeg, 65000, 12), nullptr},
        {"cut in its pixels", jpeg.substr(0, jpeg.size() / 2), nullptr},  // the decoder finds it
        {"cut before its frame header", jpeg.substr(0, 20), "not a JPEG: cut off before its frame header"},
        {"cut in its frame header", jpeg.substr(0, jpeg.find("\xFF\xC0") + 6), "not a JPEG: "},
        {"cut before its first scan", jpeg.substr(0, jpeg.find("\xFF\xDA")), "not a JPEG: "},
        {"a PNG", testing::PngHeader(64, 64), "not a JPEG: "},
        {"a GIF", "GIF89a\x01\0\x01\0", "not a JPEG: "},
        {"4097 pixels wide", testing::ClaimJpegSize(jpeg, 4097, 64),
         "picture of 4097 x 64 pixels is too large"},
        {"0 pixels high", testing::ClaimJpegSize(jpeg, 64, 0), "not a JPEG: "},
        {"65500 x 65500 past the first block",
         WithCommentsFirst(testing::ClaimJpegSize(jpeg, 65500, 65500), 9000),
         "picture of 65500 x 65500 pixels is too large"},
    };
    for (const Case& c : cases) {
        WriteFile(pack_ / "easy/lvl2.jpg", c.bytes);
        const std::vector<PackProblem> problems = CheckPack(pack_, PictureCheck::Header);
        // The same bytes are judged from memory as a whole, to set against what CheckPack made of
        // the file.
        const Result<PictureHeader> whole =
            ReadJpegFrameHeader(std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
        if (c.problem == nullptr) {
            // The text after << is evaluated only when the expectation fails, so at(0) is not
            // reached on an empty list.
            EXPECT_TRUE(problems.empty()) << c.what << ": " << Describe(problems.at(0));
            EXPECT_TRUE(whole.ok()) << c.what;
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(problems[0].file, "easy/lvl2.jpg") << c.what;
        // rfind from position 0 can match only at the start, so this asks whether the message
        // begins with the expected text.
        EXPECT_EQ(problems[0].message.rfind(c.problem, 0), 0u) << c.what << ": " << problems[0].message;
        ASSERT_FALSE(whole.ok()) << c.what;
        // The whole message must agree, not just its start: how much of the file was read may not
        // change the verdict.
        EXPECT_EQ(problems[0].message, whole.error().message) << c.what;
    }
}

// The start-up check reaches the pictures by name in their folders: what it says of a file that is
// no picture, and where it finds one, is what the full check says.
TEST_F(PackCheck, TheStartUpCheckFindsAndRefusesPictureFilesAsTheFullCheckDoes) {
    // No expected text is given: the test only asks that both depths say the same. The picture
    // moved to the top of the pack is the case where neither should find anything, if the fallback
    // works in both.
    const std::function<void(const fs::path&)> cases[] = {
        [](const fs::path& p) { fs::remove(p / "hard/lvl1.jpg"); },
        [](const fs::path& p) { fs::rename(p / "hard/lvl1.jpg", p / "lvl1.jpg"); },
        [](const fs::path& p) { fs::remove_all(p / "hard"); },
        [](const fs::path& p) { WriteFile(p / "hard/lvl1.jpg", ""); },
        [](const fs::path& p) {
            fs::remove(p / "hard/lvl1.jpg");
            fs::create_directory(p / "hard/lvl1.jpg");
        },
        [](const fs::path& p) {
            fs::remove(p / "hard/lvl1.jpg");
            // Opening a FIFO to read waits until someone opens it to write. Nobody does here, so a
            // check that simply opened the file would hang the test.
            ASSERT_EQ(::mkfifo((p / "hard/lvl1.jpg").c_str(), 0600), 0);
        },
    };
    for (const auto& breakPack : cases) {
        SetUp();
        breakPack(pack_);
        // The problems are compared as text and in order, so file, line, key and message must
        // match, and so must the sequence.
        std::vector<std::string> header, decode;
        for (const PackProblem& problem : CheckPack(pack_, PictureCheck::Header))
            header.push_back(Describe(problem));
        for (const PackProblem& problem : CheckPack(pack_, PictureCheck::Decode))
            decode.push_back(Describe(problem));
        EXPECT_EQ(header, decode);
    }
}

// Bytes the process has read so far, as the kernel counts them.
std::uint64_t BytesReadByThisProcess() {
    // On Linux this file lists one "name: value" pair a line. rchar counts the bytes handed over
    // by read calls, including those served from the page cache, so a file written a moment ago
    // still counts. Without the file or that entry the result is 0, which the caller treats as a
    // failure.
    std::ifstream io("/proc/self/io");
    std::string name;
    std::uint64_t value = 0;
    while (io >> name >> value)
        if (name == "rchar:") return value;
    return 0;
}

// A picture of 15 MB, within what a picture may have, costs the start-up check its header only.
TEST_F(PackCheck, TheStartUpCheckReadsTheHeadersOfBigPicturesOnly) {
    const std::string jpeg = TinyJpeg();
    // The end marker is taken off, zeros fill the file up to 15 MiB, and the marker goes back on,
    // so the size lies behind the headers and the picture still begins and ends like a JPEG.
    std::string huge = jpeg.substr(0, jpeg.size() - 2);
    huge.resize(15u << 20, '\0');
    WriteFile(pack_ / "easy/lvl2.jpg", huge + "\xFF\xD9");
    // Here the frame header lies 60000 bytes further in, so the check has to get past the comment
    // and still stay within the limit below.
    WriteFile(pack_ / "medium/lvl1.jpg", WithCommentsFirst(jpeg, 60000));
    // Taken after the pictures are written, so the difference covers the check and the small cost
    // of reading the counter itself.
    const std::uint64_t before = BytesReadByThisProcess();
    ASSERT_NE(before, 0u) << "no /proc/self/io";
    EXPECT_TRUE(CheckPack(pack_, PictureCheck::Header).empty());
    // The tables, the manifest, and a few blocks of each picture.
    EXPECT_LT(BytesReadByThisProcess() - before, 512u << 10);
}

TEST_F(PackCheck, MissingManifestAndTableAreReported) {
    // Both files go at once: the missing manifest must not keep the check from reporting the
    // missing table. The manifest's problem has to come first, while the table's may stand
    // anywhere after it.
    fs::remove(pack_ / kManifestFile);
    fs::remove(pack_ / "text/pt.xml");
    const std::vector<PackProblem> problems = CheckPack(pack_, PictureCheck::Decode);
    std::vector<std::string> described;
    for (const PackProblem& problem : problems) described.push_back(Describe(problem));
    EXPECT_EQ(described[0], "manifest.xml: missing manifest");
    EXPECT_NE(std::find(described.begin(), described.end(), "text/pt.xml: missing text table"),
              described.end());
}

// A FIFO would block a plain read for ever; a folder is no table either.
TEST_F(PackCheck, ManifestOrTableThatIsNoPlainFileIsReportedWithoutWaiting) {
    fs::remove(pack_ / kManifestFile);
    // With no writer on the FIFO, a plain read of the manifest would never return, and the test
    // would hang instead of failing.
    ASSERT_EQ(::mkfifo((pack_ / kManifestFile).c_str(), 0600), 0);
    fs::remove(pack_ / "text/de.xml");
    fs::create_directory(pack_ / "text/de.xml");
    const std::vector<PackProblem> problems = CheckPack(pack_, PictureCheck::Decode);
    std::vector<std::string> described;
    for (const PackProblem& problem : problems) described.push_back(Describe(problem));
    ASSERT_FALSE(described.empty());
    EXPECT_NE(described[0].find("manifest.xml: "), std::string::npos) << described[0];
    EXPECT_NE(described[0].find("not a regular file"), std::string::npos) << described[0];
    // The folder does exist under the table's name, so its problem must say something other than
    // "missing".
    EXPECT_TRUE(std::any_of(described.begin(), described.end(), [](const std::string& d) {
        return d.starts_with("text/de.xml: ") && d.find("missing") == std::string::npos;
    }));
}

// The order is file, line, key, message. A line of 0 and an empty key are left out together with
// their colons.
TEST(DescribeProblem, ShowsThePartsThatAreKnown) {
    EXPECT_EQ(Describe({"text/fr.xml", 12, "lvl03", "missing"}), "text/fr.xml:12: lvl03: missing");
    EXPECT_EQ(Describe({"easy/lvl1.jpg", 0, "", "missing"}), "easy/lvl1.jpg: missing");
}

}  // namespace
}  // namespace quorp
