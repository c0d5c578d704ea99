/*
 * Checks how pictures become the levels of four modes: the difficulty score, the split by
 * AssignModes, the hand-chosen first levels and the dropping of repeated words. Most cases build
 * made-up pictures with the helpers below, whose ids, word lengths and frequencies follow from an
 * index, so the expected counts can be worked out by hand. Modes 0 to 3 are easy, medium, hard and
 * special. AssignModes gets its goals as an argument, so these numbers hold whatever goals the
 * real pack uses.
 */
#include "tools/pack/mode_assignment.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tools/pack/difficulty.h"
#include "tools/pack/repeat_words.h"

namespace quorp {
namespace {

// The goals these cases were worked out for: 150 easy levels (or 40% of the Fluent ones), 100 in each
// other mode.
constexpr ModeGoals kGoals{150, 40, 100};

// A picture whose six answers are `word` (distinct words make distinct pictures).
PictureCandidate Picture(const std::string& id, const std::string& word, std::int64_t frequency = 100,
                         std::string group = "") {
    // With the same word in all six languages, the median answer length is simply the word's
    // length. A test that needs languages to differ overwrites single answers afterwards.
    PictureCandidate picture;
    picture.id = id;
    picture.answers.fill(word);
    picture.frequency = frequency;
    picture.group = std::move(group);
    return picture;
}

// "aaaaa", "aaaab", ... : distinct words of `length` letters.
std::string Word(int n, int length) {
    // Writes n in base 26 from the last letter backwards, with 'a' as zero: Word(27, 4) is "aabb".
    // Words of one length stay distinct while n is below 26 to the power of length; beyond that
    // the high digits are lost and words repeat.
    std::string word(static_cast<std::size_t>(length), 'a');
    for (int k = length - 1; k >= 0 && n > 0; --k, n /= 26) word[k] = static_cast<char>('a' + n % 26);
    return word;
}

// Fluent words run through 3 to 9 letters and stamp words through 5 to 9, so f1 is "aaab" and f7
// is "aah". A fluent picture and a stamp can share a word: number 30 is "aaabe" in both. The
// counts expected from AssignModes include such pairs.
std::vector<PictureCandidate> Pictures(int fluent, int stamps) {
    std::vector<PictureCandidate> pictures;
    for (int i = 0; i < fluent; ++i)
        pictures.push_back(Picture("fluent/f" + std::to_string(i), Word(i, 3 + i % 7), i * 37 % 5000));
    for (int i = 0; i < stamps; ++i)
        pictures.push_back(Picture("tuxpaint/t" + std::to_string(i), Word(i, 5 + i % 5)));
    return pictures;
}

TEST(Difficulty, TheMedianLengthAndTheRarityBothCount) {
    PictureCandidate picture = Picture("fluent/x", "cat");
    picture.answers[2] = "katzenmusik";  // one long answer does not move the median
    EXPECT_EQ(MedianAnswerLength(picture), 3.0);
    picture.answers[3] = "gatos";
    picture.answers[4] = "gatti";
    // The lengths are now 3, 3, 3, 5, 5 and 11, and the median of six is the mean of the middle
    // two: (3 + 5) / 2 = 4.
    EXPECT_EQ(MedianAnswerLength(picture), 4.0);
    EXPECT_LT(DifficultyScore(Picture("fluent/a", "house", 5000)),
              DifficultyScore(Picture("fluent/b", "house", 5)));
    EXPECT_LT(DifficultyScore(Picture("fluent/a", "cat", 500)),
              DifficultyScore(Picture("fluent/b", "horse", 500)));
}

TEST(Difficulty, APlainerFirstViewIsHarder) {
    PictureCandidate busy = Picture("fluent/a", "house", 500), plain = busy;
    busy.first_view_share = 0.3;
    plain.first_view_share = 0.8;
    EXPECT_LT(DifficultyScore(busy), DifficultyScore(plain));
}

TEST(Difficulty, AModeFeelsAsHardAsTheMedianOfItsFirstTenLevels) {
    std::vector<PictureCandidate> levels;
    // This makes eleven levels, so the 13-letter one must be ignored. Word and frequency are
    // otherwise alike, which leaves length as the only difference; the middle scores belong to 7
    // and 8 letters, and the added 0.5 below relies on one letter being worth one point.
    for (int length = 3; length <= 13; ++length)
        levels.push_back(Picture("fluent/x", Word(0, length), 999999));
    // the first ten are 3 to 12 letters long, of a common word: the median is 7.5 letters
    EXPECT_DOUBLE_EQ(FirstLevelsDifficulty(levels),
                     DifficultyScore(Picture("fluent/y", Word(0, 7), 999999)) + 0.5);
    levels.resize(3);  // fewer than ten: the median of what there is
    EXPECT_DOUBLE_EQ(FirstLevelsDifficulty(levels), DifficultyScore(levels[1]));
    EXPECT_EQ(FirstLevelsDifficulty({}), 0.0);
}

TEST(AssignModes, FluentFillsTheThreeModesByDifficultyAndStampsTheSpecialOne) {
    Result<ModePlan> plan = AssignModes(Pictures(400, 120), {}, kGoals);
    ASSERT_TRUE(plan.ok()) << plan.error().message;
    const LevelsByMode& levels = plan->levels;
    EXPECT_EQ(levels[0].size(), 160u);  // 40% of 400, more than 150
    // The 240 fluent pictures left after easy are halved. The 120 stamps already exceed the goal
    // of 100, so the special mode borrows none.
    EXPECT_EQ(levels[1].size(), 120u);
    EXPECT_EQ(levels[2].size(), 120u);
    EXPECT_EQ(levels[3].size(), 120u);
    EXPECT_TRUE(plan->shortfalls.empty());
    for (int m = 0; m < 3; ++m) {
        for (const PictureCandidate& level : levels[m]) EXPECT_TRUE(IsFluent(level)) << level.id;
    }
    for (const PictureCandidate& level : levels[3]) EXPECT_FALSE(IsFluent(level)) << level.id;
    auto hardest = [](const std::vector<PictureCandidate>& mode) {
        double score = 0;
        for (const PictureCandidate& level : mode) score = std::max(score, DifficultyScore(level));
        return score;
    };
    auto easiest = [](const std::vector<PictureCandidate>& mode) {
        double score = 1e9;
        for (const PictureCandidate& level : mode) score = std::min(score, DifficultyScore(level));
        return score;
    };
    // Comparing the extremes of neighbouring modes checks the split itself, without relying on the
    // order inside a mode, where the opener may stand out of line.
    EXPECT_LE(hardest(levels[0]), easiest(levels[1]));
    EXPECT_LE(hardest(levels[1]), easiest(levels[2]));
    for (int m = 0; m < kModeCount; ++m) {  // easy to hard after the opener, which is long enough
        EXPECT_GE(ToUtf16(levels[m][0].answers[0]).size(), 5u);
        // Starting at 2 makes levels 1 and 2 the first pair compared, which leaves out the opener.
        // It is picked for its length and may be harder than the level after it.
        for (std::size_t i = 2; i < levels[m].size(); ++i)
            EXPECT_LE(DifficultyScore(levels[m][i - 1]), DifficultyScore(levels[m][i])) << m << " " << i;
    }
}

TEST(AssignModes, TooFewStampsAreToppedUpFromMediumAndHardAndShortfallsAreTold) {
    Result<ModePlan> plan = AssignModes(Pictures(450, 60), {}, kGoals);
    ASSERT_TRUE(plan.ok()) << plan.error().message;
    const LevelsByMode& levels = plan->levels;
    // 40% of 450 is 180, which leaves 135 each for medium and hard. The 60 stamps are 40 short of
    // 100, so each of the two gives 20 and keeps 115.
    EXPECT_EQ(levels[0].size(), 180u);
    EXPECT_EQ(levels[3].size(), 100u);  // 40 taken evenly from the 270 of medium and hard
    EXPECT_EQ(levels[1].size(), 115u);
    EXPECT_EQ(levels[2].size(), 115u);
    EXPECT_TRUE(plan->shortfalls.empty());
    int fluent = 0;
    for (const PictureCandidate& level : levels[3]) fluent += IsFluent(level);
    EXPECT_EQ(fluent, 40);

    // the special mode never outgrows medium or hard to reach its goal
    plan = AssignModes(Pictures(300, 30), {}, kGoals);
    ASSERT_TRUE(plan.ok()) << plan.error().message;
    // 40% of 300 is only 120, so the goal of 150 decides. Medium and hard get 75 each and give 15
    // each to the 30 stamps; all three then stand at 60, and taking more would put the special
    // mode ahead.
    EXPECT_EQ(plan->levels[0].size(), 150u);
    EXPECT_EQ(plan->levels[3].size(), 60u);  // 30 of the 150 of medium and hard
    EXPECT_EQ(plan->levels[1].size(), 60u);
    EXPECT_EQ(plan->levels[2].size(), 60u);
    EXPECT_EQ(plan->shortfalls,
              (std::vector<std::string>{"medium: 60 levels, 100 wanted", "hard: 60 levels, 100 wanted",
                                        "spe: 60 levels, 100 wanted"}));
}

TEST(AssignModes, EasyGivesUpItsShareBeyondItsGoalWhileTheOtherModesAreShort) {
    // 40% of 390 would be 156 easy levels and leave medium, hard and the top-up of the special
    // mode two short each; easy keeps its goal of 150 and the others reach theirs
    Result<ModePlan> plan = AssignModes(Pictures(390, 60), {}, kGoals);
    ASSERT_TRUE(plan.ok()) << plan.error().message;
    // With easy at 150, 240 fluent pictures and 60 stamps remain, exactly 100 for each of the
    // other three modes.
    EXPECT_EQ(plan->levels[0].size(), 150u);
    for (int m = 1; m < kModeCount; ++m) EXPECT_EQ(plan->levels[m].size(), 100u) << m;
    EXPECT_TRUE(plan->shortfalls.empty());
}

TEST(AssignModes, HandChosenFirstLevelsLeadTheirModeWhateverTheSplit) {
    Result<FirstLevels> first = ParseFirstLevels(
        "# the first levels\nhard\tfluent/f4\nhard\tfluent/f7\nspe\tfluent/f9\neasy\ttuxpaint/t0\n",
        "first_levels.txt");
    ASSERT_TRUE(first.ok()) << first.error().message;
    // f7 ("aah") is too short to open a mode, but may come second
    Result<ModePlan> plan = AssignModes(Pictures(400, 120), *first, kGoals);
    ASSERT_TRUE(plan.ok()) << plan.error().message;
    // f4 has seven letters, so it may open the mode. The choices also cross the usual split: a
    // fluent picture opens the special mode and a stamp opens easy.
    EXPECT_EQ(plan->levels[2][0].id, "fluent/f4");
    EXPECT_EQ(plan->levels[2][1].id, "fluent/f7");
    EXPECT_EQ(plan->levels[3][0].id, "fluent/f9");
    EXPECT_EQ(plan->levels[0][0].id, "tuxpaint/t0");
    std::set<std::string> ids;
    for (const auto& mode : plan->levels) {
        for (const PictureCandidate& level : mode) EXPECT_TRUE(ids.insert(level.id).second) << level.id;
    }
    // All 400 fluent pictures and 120 stamps are placed once; moving the chosen ones neither loses
    // nor doubles any.
    EXPECT_EQ(ids.size(), 520u);
}

TEST(AssignModes, RefusesABadHandChoice) {
    const std::pair<const char*, const char*> cases[] = {
        {"easy\tfluent/nothing\n", "first_levels.txt:1: fluent/nothing is no kept picture"},
        {"medium\tfluent/f1\n", "first_levels.txt:1: fluent/f1 cannot open a mode"},  // "aaab": 4 letters
    };
    for (const auto& [text, message] : cases) {
        Result<FirstLevels> first = ParseFirstLevels(text, "first_levels.txt");
        // These files are well formed, so parsing succeeds. Whether a picture exists and is long
        // enough to open a mode can only be told once AssignModes has the pictures.
        ASSERT_TRUE(first.ok());
        Result<ModePlan> plan = AssignModes(Pictures(400, 120), *first, kGoals);
        ASSERT_FALSE(plan.ok()) << text;
        EXPECT_TRUE(plan.error().message.starts_with(message)) << plan.error().message;
    }
    const std::pair<const char*, const char*> bad_files[] = {
        {"easy\tfluent/f7\n\nhard\tfluent/f7\n",
         "first_levels.txt:3: fluent/f7 is also listed at first_levels.txt:1"},
        {"simple\tfluent/f7\n", "first_levels.txt:1: a line is a mode"},
        {"easy fluent/f7\n", "first_levels.txt:1: a line is a mode"},
    };
    for (const auto& [text, message] : bad_files) {
        Result<FirstLevels> first = ParseFirstLevels(text, "first_levels.txt");
        ASSERT_FALSE(first.ok()) << text;
        EXPECT_TRUE(first.error().message.starts_with(message)) << first.error().message;
    }
}

TEST(AssignModes, NoTwoLevelsOfASeriesInARow) {
    std::vector<PictureCandidate> pictures = Pictures(400, 120);
    for (int i = 0; i < 10; ++i) pictures[i * 7].group = "digit";  // all 3 letters long: neighbours in order
    for (int i = 0; i < 5; ++i) pictures[i * 7 + 1].group = "planet";
    Result<ModePlan> plan = AssignModes(pictures, {}, kGoals);
    ASSERT_TRUE(plan.ok()) << plan.error().message;
    int digits = 0;
    for (const auto& mode : plan->levels) {
        for (std::size_t i = 0; i < mode.size(); ++i) {
            digits += mode[i].group == "digit";
            // An empty group means no series. Without this test, any two ungrouped neighbours
            // would count as a repeat.
            if (i > 0 && !mode[i].group.empty()) {
                EXPECT_NE(mode[i].group, mode[i - 1].group) << i;
            }
        }
    }
    // Separating a series must move its levels and not drop them.
    EXPECT_EQ(digits, 10);
}

TEST(DropRepeatedWords, KeepsFluentOverStampsThenTheFirstRow) {
    std::vector<PictureCandidate> pictures = {
        Picture("tuxpaint/cat", "cat"), Picture("fluent/cat-face", "cat"), Picture("fluent/dog", "dog"),
        Picture("fluent/hound", "hound"), Picture("tuxpaint/horse", "horse")};
    pictures[3].answers[2] = "hund";
    pictures[2].answers[2] = "hund";  // dog and hound are both "hund" in German
    std::ostringstream report;
    // The list is changed in place and the number dropped is returned. The stamp cat loses
    // although its row comes first, while between the two fluent pictures the earlier row, dog,
    // wins. One shared answer in one language is enough: dog and hound differ in the other five.
    EXPECT_EQ(DropRepeatedWords(pictures, report), 2);
    std::set<std::string> kept;
    for (const PictureCandidate& picture : pictures) kept.insert(picture.id);
    EXPECT_EQ(kept, (std::set<std::string>{"fluent/cat-face", "fluent/dog", "tuxpaint/horse"}));
    EXPECT_EQ(report.str(),
              "repeat: fluent/hound left out, \"hund\" (de) is the answer of fluent/dog\n"
              "repeat: tuxpaint/cat left out, \"cat\" (fr) is the answer of fluent/cat-face\n");
}

}  // namespace
}  // namespace quorp
