/*
 * Checks how tab-separated word tables become kept and excluded rows, and how those rows decide
 * which candidate pictures ship. Every test first reads kTable into a WordTable; the later ones
 * hand that table on with a list of candidates. The expected places and counts depend on the rows
 * and line numbers of kTable, so a line added or moved there changes them.
 */
#include "tools/pack/word_table.h"

#include <gtest/gtest.h>

#include "tools/pack/word_review.h"

namespace quorp {
namespace {

constexpr const char* kTable =
    "# animals\n"
    "\n"
    "fluent/cat\tchat\tcat\tkatze\tgato\tgatto\tgato\n"
    "tuxpaint/numbers/one\tun\tone\teins\tuno\tuno\tum\tdigit\n"
    "fluent/cat-face\texcluded\trepeat\tthe cat again\n"
    "tuxpaint/sky/moon\texcluded\tobscure\n";

TEST(WordTable, ReadsKeptAndExcludedRowsWithTheirPlaces) {
    WordTable table;
    ASSERT_TRUE(ReadWordTableText(kTable, "animals.tsv", table).ok());
    ASSERT_EQ(table.kept.size(), 2u);
    EXPECT_EQ(table.kept[0].id, "fluent/cat");
    EXPECT_EQ(table.kept[0].answers[2], "katze");
    EXPECT_EQ(table.kept[0].group, "");
    EXPECT_EQ(table.kept[0].place, "animals.tsv:3");
    EXPECT_EQ(table.kept[1].group, "digit");
    ASSERT_EQ(table.excluded.size(), 2u);
    EXPECT_EQ(table.excluded[0].reason, "repeat");
    EXPECT_EQ(table.excluded[1].place, "animals.tsv:6");
}

TEST(WordTable, RefusesABadRowNamingItsFileAndLine) {
    // Only the start of each message is compared. The line is 2 because a comment is put before
    // the row. A tab at the end still opens a column, so that row fails for an empty answer and
    // not for having 6 columns.
    const std::pair<const char*, const char*> cases[] = {
        {"fluent/dog\tchien\tdog\thund\tperro\tcane\n", "more.tsv:2: 6 columns"},
        {"fluent/dog\tchien\tdog\thund\tperro\tcane\tcão\tpet\textra\n", "more.tsv:2: 9 columns"},
        {"fluent/dog\texcluded\tugly\n", "more.tsv:2: \"ugly\" is no reason"},
        {"fluent/dog\texcluded\n", "more.tsv:2: 2 columns"},
        {"fluent/dog\tchien\tDog\thund\tperro\tcane\tcão\n", "more.tsv:2: en answer"},
        {"fluent/dog\tchien\tdog\thund\tperro\tcane\tcachorrinho\n", "more.tsv:2: pt answer"},
        {"fluent/dog\tchien\tdog\thund\tperro\tcañe\tcão\n", "more.tsv:2: it answer"},
        {"fluent/dog\tchien\tdog\thund\tperro\tcane\t\n", "more.tsv:2: pt answer: the answer is empty"},
        {"fluent/dog\tchien\tdog\thund\tperro\tcane\tcão\tPets\n", "more.tsv:2: group \"Pets\""},
        {"fluent/cat\texcluded\tobscure\n", "more.tsv:2: fluent/cat is also at animals.tsv:3"},
    };
    for (const auto& [row, message] : cases) {
        WordTable table;
        ASSERT_TRUE(ReadWordTableText(kTable, "animals.tsv", table).ok());
        // Reads into the table that already holds kTable, which lets the last case find its id
        // taken in another file, by a kept row although the new one is excluded.
        Status read = ReadWordTableText(std::string("# more\n") + row, "more.tsv", table);
        ASSERT_FALSE(read.ok()) << row;
        EXPECT_TRUE(read.error().message.starts_with(message)) << read.error().message;
    }
}

PictureCandidate Candidate(std::string id, std::array<std::string, kLanguageCount> automatic = {}) {
    PictureCandidate candidate;
    candidate.id = std::move(id);
    candidate.answers = std::move(automatic);
    return candidate;
}

TEST(WordReview, OnlyKeptRowsShipWithTheTablesAnswers) {
    WordTable table;
    ASSERT_TRUE(ReadWordTableText(kTable, "animals.tsv", table).ok());
    const std::vector<PictureCandidate> candidates = {
        Candidate("fluent/cat", {"chat", "cat", "katze", "gato", "gatto", "gato"}),
        Candidate("fluent/cat-face"),
        Candidate("fluent/dog"),
        Candidate("fluent/horse"),
        Candidate("tuxpaint/numbers/one", {"", "one", "", "uno", "uno", ""}),
        Candidate("tuxpaint/sky/moon"),
    };
    Result<ReviewedPictures> reviewed = ApplyWordTable(candidates, table);
    ASSERT_TRUE(reviewed.ok()) << reviewed.error().message;
    ASSERT_EQ(reviewed->kept.size(), 2u);
    EXPECT_EQ(reviewed->kept[1].id, "tuxpaint/numbers/one");
    // The table's answer wins: the candidate came with an empty French one.
    EXPECT_EQ(reviewed->kept[1].answers[0], "un");
    EXPECT_EQ(reviewed->kept[1].group, "digit");
    // The dog and the horse, which have no row in the table.
    EXPECT_EQ(reviewed->not_reviewed, 2);
    EXPECT_EQ(reviewed->excluded, (std::map<std::string, int>{{"obscure", 1}, {"repeat", 1}}));

    // rows for a level maker to start from: the unreviewed candidates, automatic answers as they are
    EXPECT_EQ(CandidateRows(candidates, table, false), "fluent/dog\t\t\t\t\t\t\nfluent/horse\t\t\t\t\t\t\n");
    // With true, reviewed candidates are listed as well, still with their automatic answers: the
    // French column stays empty where the table has "un".
    EXPECT_NE(CandidateRows(candidates, table, true).find("tuxpaint/numbers/one\t\tone\t\tuno\tuno\t\n"),
              std::string::npos);
}

TEST(WordReview, ARowOfNoCandidateFailsAtItsPlace) {
    WordTable table;
    ASSERT_TRUE(ReadWordTableText(kTable, "animals.tsv", table).ok());
    Result<ReviewedPictures> reviewed = ApplyWordTable(
        {Candidate("fluent/cat"), Candidate("fluent/cat-face"), Candidate("tuxpaint/sky/moon")}, table);
    ASSERT_FALSE(reviewed.ok());
    EXPECT_EQ(reviewed.error().message, "animals.tsv:4: tuxpaint/numbers/one is no candidate picture");
}

}  // namespace
}  // namespace quorp
