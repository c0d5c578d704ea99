// Judging a full row: exact comparison, the good-letters message and its thresholds, the shake and
// its guards, and a right answer counted once.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/save/load_sav.h"
#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;

// Lays a row on the current board: `row` fills the first slots, the rest of the answer stays empty.
void LayRow(PuzzleScreen& screen, std::u16string_view row) {
    // The reference points into the live progress, so the letters land in the board without a key
    // press and no judgement runs. The row must not be longer than the stored one, which has 10
    // slots.
    std::u16string& rep = screen.data().progress.RepTab[static_cast<std::size_t>(screen.data().ActualSlot)];
    for (std::size_t i = 0; i < row.size(); ++i) rep[i] = row[i];
}

int Count(const std::vector<std::string>& plays, const std::string& name) {
    return static_cast<int>(std::count(plays.begin(), plays.end(), name));
}

// In the first row only the t matches, so one letter counts. In the second the $ of a revealed
// slot counts as right without being compared with the é it stands for, which gives three.
TEST(AnswerCheck, ComparesExactlyAccentsIncludedAndCountsRevealedSlots) {
    PuzzleScreen screen("fr");
    GamePlay& play = screen.Open(0, 1);  // "été"
    LayRow(screen, u"ete");
    EXPECT_FALSE(play.input().CheckWinState());
    EXPECT_EQ(play.input().NumberOfGoodLetter(), 1) << "a plain e is not an é";
    LayRow(screen, u"$t\u00e9");
    EXPECT_TRUE(play.input().CheckWinState());
    EXPECT_EQ(play.input().NumberOfGoodLetter(), 3);
}

TEST(AnswerCheck, EveryJudgementSavesTheBoard) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 0);
    // The first three keys spell xyz, a full but wrong row, so the save is shown to come with a
    // failed judgement too and not only with a win.
    screen.SetLevel(u"cat", u"xyzcatbdefgh");
    for (int key : {0, 1, 2}) play.input().PressClav(key);
    // The crash drops what is only in memory, so the row read after the restart must come from the
    // save file. The three letters are followed by seven stars for the slots that "cat" does not
    // use.
    screen.session().session().Crash();
    screen.session().Start();
    EXPECT_EQ(screen.data().progress.RepTab[0], u"xyz*******");
}

TEST(AnswerCheck, GoodLettersThresholdsByAnswerLength) {
    struct Case {
        std::u16string answer;
        int right;
        bool message;
    };
    // The message needs 2 right letters for answers of 3 or 4, 3 for 5, 4 for 6 to 8, and 5 for 9
    // or 10. A two-letter answer gets none even with both letters right.
    const std::vector<Case> cases = {
        {u"ab", 2, false},       {u"abc", 1, false},        {u"abc", 2, true},
        {u"abcd", 2, true},      {u"abcde", 2, false},      {u"abcde", 3, true},
        {u"abcdef", 3, false},   {u"abcdef", 4, true},      {u"abcdefg", 4, true},
        {u"abcdefgh", 3, false}, {u"abcdefgh", 4, true},    {u"abcdefghi", 4, false},
        {u"abcdefghi", 5, true}, {u"abcdefghij", 4, false}, {u"abcdefghij", 5, true},
    };
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 0);
    for (const Case& c : cases) {
        screen.data().ActualWord = c.answer;
        std::u16string row = c.answer;
        // No answer in the table contains a z, so exactly the first c.right letters match: "abcde"
        // with 3 right is laid as "abczz".
        for (std::size_t i = static_cast<std::size_t>(c.right); i < row.size(); ++i) row[i] = u'z';
        LayRow(screen, row);
        EXPECT_EQ(play.input().NumberOfGoodLetter(), c.right);
        EXPECT_EQ(play.input().CheckGoodLetters(), c.message)
            << c.answer.size() << " letters, " << c.right << " right";
    }
}

TEST(AnswerCheck, NearlyRightOpensTheMessageWithTheKeyOfTheLanguage) {
    for (const auto& [language, text] :
         {std::pair<std::string, std::string>{"en", "4 letters are right"},
          std::pair<std::string, std::string>{"fr", "4 bonnes lettres, attention aux accents"}}) {
        PuzzleScreen screen(language);
        GamePlay& play = screen.Open(0, 1);
        // Six letters need 4 right, and this row just reaches that, so the message takes the place
        // of the shake.
        screen.SetLevel(u"maison", u"maisnxabcdfg");
        for (int key : {0, 1, 2, 3, 4, 5}) play.input().PressClav(key);  // m a i s n x: 4 right
        EXPECT_EQ(play.input().GoodLettersText(), text) << language;
        EXPECT_EQ(screen.session().Screens().back(), "Message");
        EXPECT_TRUE(play.MsgDisplay);
        EXPECT_TRUE(play.input().LaunchMessage);
        EXPECT_FALSE(play.input().RepVibs) << "no shake";
        EXPECT_EQ(Count(screen.Effects(), "sounds/wrong"), 0) << "no sound";
    }
}

TEST(AnswerCheck, AWrongRowShakesWithSoundAndVibrationThenASecondOneBeforeResetStaysSilent) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 1);  // "summer"
    screen.SetKeys(u"summerxyzabc");
    // Taken before the keys are pressed, because the judgement of the sixth letter moves the row
    // at once.
    const Vec2 rest = play.Rep->localPosition;
    for (int key : {0, 1, 2, 6, 7, 8}) play.input().PressClav(key);  // s u m x y z: 3 right, too few
    EXPECT_TRUE(play.input().RepVibs);
    EXPECT_TRUE(play.input().Vibrating);
    EXPECT_EQ(Count(screen.Effects(), "sounds/wrong"), 1);
    EXPECT_EQ(screen.session().session().audio().vibrations(), 1);
    EXPECT_LT(play.Rep->localPosition.x, rest.x) << "the first jolt goes left";
    // RepVibs outlasts the movement: the row is back at rest here, but the guard stays up until
    // Reset, which the next presses rely on.
    screen.Seconds(0.25f);
    EXPECT_EQ(play.Rep->localPosition, rest) << "back in place after the shake";

    // The same row judged again before Reset (1 s after the shake): no shake, no sound.
    play.input().PressRep(5);
    // PressRep(5) has emptied the last slot, so key 8 fills the row again and triggers a new
    // judgement. Both counts must stay at 1.
    play.input().PressClav(8);
    EXPECT_EQ(Count(screen.Effects(), "sounds/wrong"), 1);
    EXPECT_EQ(screen.session().session().audio().vibrations(), 1);

    // About 1.45 s have passed since the first shake by the end of this wait, so the guard is down
    // and the same row may shake again.
    screen.Seconds(1.2f);
    EXPECT_FALSE(play.input().RepVibs);
    play.input().PressRep(5);
    play.input().PressClav(8);
    EXPECT_EQ(Count(screen.Effects(), "sounds/wrong"), 2);
    EXPECT_EQ(screen.session().session().audio().vibrations(), 2);
}

// The option silences only the device's vibration. RepVibs is still raised, since it belongs to
// the shake of the row.
TEST(AnswerCheck, VibrationOffStillShakesWithSound) {
    PuzzleScreen screen;
    screen.data().progress.OptionVibs = false;
    GamePlay& play = screen.Open(0, 0);
    screen.SetLevel(u"cat", u"xyzcatbdefgh");
    for (int key : {0, 1, 2}) play.input().PressClav(key);
    EXPECT_TRUE(play.input().RepVibs);
    EXPECT_EQ(Count(screen.Effects(), "sounds/wrong"), 1);
    EXPECT_EQ(screen.session().session().audio().vibrations(), 0);
}

TEST(AnswerCheck, ARightAnswerCountsOnceWhenTwoFlipsEndTogether) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 0, true);  // "cat"
    screen.Seconds(2);
    screen.SetLevel(u"cat", u"catbdefghijk");
    play.input().PressClav(0);
    // Ten frames set the first flip apart, so only the last two can finish together.
    screen.Frames(10);
    play.input().PressClav(1);
    play.input().PressClav(2);  // these two flips end in the same frame
    screen.Seconds(4);
    EXPECT_TRUE(play.win().Win);
    // A win handled once per finished flip would show 2 here and play the solved sound twice.
    EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 1);
    EXPECT_EQ(Count(screen.Effects(), "sounds/solved"), 1);
    EXPECT_FALSE(play.input().RepBlinkin) << "the blink has ended";
    EXPECT_TRUE(play.Rep->activeSelf());
}

// The row is hidden at once, then sampled at 0.35, 0.65 and 0.95 s, where it is shown, hidden and
// shown again. RepBlinkin must be down by the last sample.
TEST(AnswerCheck, TheWinBlinkHidesTheRowTwice) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 0);
    screen.SetLevel(u"cat", u"catbdefghijk");
    for (int key : {0, 1, 2}) play.input().PressClav(key);
    EXPECT_TRUE(play.input().RepBlinkin);
    EXPECT_FALSE(play.Rep->activeSelf());
    screen.Seconds(0.35f);
    EXPECT_TRUE(play.Rep->activeSelf());
    screen.Seconds(0.3f);
    EXPECT_FALSE(play.Rep->activeSelf());
    screen.Seconds(0.3f);
    EXPECT_TRUE(play.Rep->activeSelf());
    EXPECT_FALSE(play.input().RepBlinkin);
}

}  // namespace
}  // namespace quorp
