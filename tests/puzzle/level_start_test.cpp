// Level start: the board set up or resumed, the row's layout by answer length, the end of a mode.
#include <gtest/gtest.h>

#include "game/screens/puzzle/letter_picture_names.h"
#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;

TEST(LevelStart, SetsUpAFreshBoardAndTheHeader) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = 42;
    GamePlay& play = screen.Open(0, 1);  // "summer"
    EXPECT_EQ(screen.data().ActualWord, u"summer");
    // One character for each of the ten slots: an underscore is an empty slot of the answer, a
    // star a slot past its end. The six letters of "summer" leave four stars.
    EXPECT_EQ(screen.Row(), u"______****");
    // A link holds the index of the key whose letter sits in the slot, and 99 means that no key is
    // linked.
    EXPECT_EQ(screen.Links(), std::vector<int>(10, 99));
    std::u16string sorted = screen.Keys();
    ASSERT_EQ(sorted.size(), 12u);
    // Each letter found is struck from the copy, so a repeated letter needs a key of its own: the
    // second m of "summer" is not satisfied by the key that matched the first.
    for (char16_t c : std::u16string(u"summer")) {
        const std::size_t at = sorted.find(c);
        ASSERT_NE(at, std::u16string::npos) << "every letter of the answer is on a key";
        sorted.erase(at, 1);
    }
    EXPECT_EQ(play.header().TextUp[0]->text->text, "42");
    // The header counts levels from one, so level index 1 reads as 2.
    EXPECT_EQ(play.header().TextUp[1]->text->text, "Quorp : 2");
    EXPECT_EQ(play.RiddleOne->image->color, (Color{0, 0, 0, 1}));
    EXPECT_FALSE(play.LockTouch);
    // KeyOf gives -1 when no key holds the letter. The loop above has already stopped the test in
    // that case, so the index below is in range.
    const int s = screen.KeyOf(u's');
    EXPECT_EQ(play.ClavButton[static_cast<std::size_t>(s)]->image->picture,
              "streamingAssetsPath/Letters/lettres");
    EXPECT_EQ(play.RepButton[0]->image->picture, "streamingAssetsPath/Letters/lettreempty");
}

TEST(LevelStart, ResumesAHalfFilledBoardAfterARestartAndAcrossModes) {
    PuzzleScreen screen;
    screen.Open(0, 1);
    // PressClav takes a key's index, not a letter, and the keyboard differs from board to board,
    // so the key is looked up just before each press.
    screen.play().input().PressClav(screen.KeyOf(u's'));
    screen.play().input().PressClav(screen.KeyOf(u'u'));
    const std::u16string row = screen.Row();
    const std::u16string keys = screen.Keys();
    const std::vector<int> links = screen.Links();
    screen.Close();

    // Row, Keys and Links read the mode in ActualSlot, so the first board had to be copied before
    // this call switches modes.
    screen.Open(1, 0);  // "moon": its own board
    screen.play().input().PressClav(screen.KeyOf(u'm'));
    const std::u16string moonRow = screen.Row();
    // Going to the background saves the boards of every mode.
    screen.session().session().GoToBackground();
    screen.Frames(1);
    screen.session().Restart();

    GamePlay& play = screen.Open(0, 1);
    EXPECT_EQ(screen.Row(), row);
    EXPECT_EQ(screen.Keys(), keys);
    EXPECT_EQ(screen.Links(), links);
    EXPECT_EQ(play.RepButton[1]->image->picture, "streamingAssetsPath/Letters/lettrebu");
    // The first link names the key that gave its letter to slot 0. That key has to come back drawn
    // as emptied, not only stored that way.
    EXPECT_EQ(play.ClavButton[static_cast<std::size_t>(links[0])]->image->picture,
              "streamingAssetsPath/Letters/EmptyClav");
    screen.Close();
    screen.Open(1, 0);
    EXPECT_EQ(screen.Row(), moonRow);
}

TEST(LevelStart, CentresUpToEightLettersAndFillsTheWidthFromNine) {
    struct Case {
        int level;
        std::size_t letters;
        Axis axis;
        ChildAlignment alignment;
    };
    // The two cases sit on either side of the change of layout, at eight and nine letters. Each
    // gets its own game, which ends with the loop's body before the next begins.
    for (const Case& c : {Case{2, 8, Axis::Vertical, ChildAlignment::MiddleCenter},
                          Case{3, 9, Axis::Both, ChildAlignment::MiddleLeft}}) {
        PuzzleScreen screen;
        GamePlay& play = screen.Open(0, c.level);
        screen.Frames(1);  // the grid lays the row out
        ASSERT_EQ(screen.data().ActualWord.size(), c.letters);
        EXPECT_EQ(play.Rep0->grid->expandAxis, c.axis) << c.letters;
        EXPECT_EQ(play.Rep0->grid->childAlignment, c.alignment) << c.letters;
        for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(play.RepButton[i]->activeSelf(), i < c.letters) << i;
        const Rect row = play.Rep0->worldRect();
        const Rect first = play.RepButton[0]->worldRect();
        const Rect last = play.RepButton[c.letters - 1]->worldRect();
        // The left edge is compared exactly and the right one with a small tolerance, as the width
        // of the row is a sum of floats.
        EXPECT_LE(row.min.x, first.min.x);
        EXPECT_LE(last.max.x, row.max.x + 0.01f) << "the row fits the screen";
        // Centring is checked by equal margins on both sides, so the test does not depend on the
        // size of a slot.
        if (c.letters == 8) {
            EXPECT_NEAR(first.min.x - row.min.x, row.max.x - last.max.x, 0.01f) << "centred";
        } else {
            EXPECT_NEAR(first.min.x, row.min.x, 0.01f) << "from the left edge";
        }
    }
}

TEST(LevelStart, ShowsTheEndMessageOnlyPastTheLastLevel) {
    PuzzleScreen screen;
    const int last = screen.data().NumberOfLevel[0];
    // TotalLevelDone equal to NumberOfLevel still starts a level; the end comes one further, at
    // last + 1.
    screen.Open(0, last);
    EXPECT_EQ(screen.session().Screens().back(), "Puzzle") << "the last level still starts";
    EXPECT_EQ(screen.data().ActualWord, u"summer");
    screen.Close();

    // The steps of Open are written out here because Open raises NumberOfLevel to the level asked
    // for. With last + 1 it would move the end along, and the message would not show.
    screen.data().progress.TotalLevelDone[0] = last + 1;
    screen.data().ActualSlot = 0;
    screen.engine().Instantiate("Puzzle");
    screen.Frames(1);
    EXPECT_EQ(screen.session().Screens().back(), "Message");
    const std::vector<std::string>& events = screen.session().session().analytics().events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "QP: The End"), 1);
}

TEST(LevelStart, TheSpecialModeExplainsItselfAtItsFirstLevelOnly) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(3, 0);
    EXPECT_EQ(screen.session().Screens().back(), "Message");
    EXPECT_FALSE(play.HintCenter->activeSelf());
    EXPECT_TRUE(play.HintBottom->activeSelf());
    EXPECT_TRUE(play.Clav0->activeSelf());
    // The message lies on top of the puzzle, so it is the last screen in the list. It goes first,
    // and Close then removes the puzzle below it.
    screen.engine().Destroy(*screen.engine().screens().back());
    screen.Close();
    screen.Open(3, 1);
    EXPECT_EQ(screen.session().Screens().back(), "Puzzle");
}

TEST(LevelStart, FadesTheScreenInWithAnimationsOn) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 0, true);
    EXPECT_LT(play.element().groupOpacity, 0.1f);
    // Seconds counts 60 frames to the second, so this runs 96 frames and the next wait 12. The
    // fade has to end between the two, at an opacity of exactly 1.
    screen.Seconds(1.6f);
    EXPECT_LT(play.element().groupOpacity, 1);
    screen.Seconds(0.2f);
    EXPECT_EQ(play.element().groupOpacity, 1);
}

TEST(LevelStart, SavesInTheBackgroundAndCancelsRemindersInTheForeground) {
    PuzzleScreen screen;
    screen.Open(0, 1);
    screen.play().input().PressClav(screen.KeyOf(u's'));
    screen.session().session().GoToBackground();
    screen.Frames(1);
    // Taken after the trip to the background, so the difference below counts only the return to
    // the foreground.
    const int cancels = screen.session().session().notifications().cancels();
    screen.session().session().ComeToForeground();
    screen.Frames(1);
    EXPECT_EQ(screen.session().session().notifications().cancels(), cancels + 1);
    // What the background saved is what a crash comes back to.
    const std::u16string row = screen.Row();
    screen.session().session().Crash();
    screen.session().Start();
    // Read from mode 0 directly, because Row goes by ActualSlot and no puzzle has been opened
    // since the new start.
    EXPECT_EQ(screen.data().progress.RepTab[0], row);
}

TEST(LevelStart, ABoardSavedInAnotherLanguageIsLaidAfreshForTheNewAnswer) {
    PuzzleScreen screen("fr");
    screen.Open(0, 1);  // "été"
    screen.play().input().PressClav(screen.KeyOf(u't'));
    screen.session().session().GoToBackground();
    screen.Frames(1);
    screen.session().Restart("de");

    screen.Open(0, 1);  // "sommer"
    // The saved board was laid for the three letters of "été" and the new answer has six, so the
    // old row, links and keys cannot serve it.
    ASSERT_EQ(screen.data().ActualWord, u"sommer");
    EXPECT_EQ(screen.Row(), u"______****");
    EXPECT_EQ(screen.Links(), std::vector<int>(10, 99));
    std::u16string keys = screen.Keys();
    for (char16_t letter : std::u16string(u"sommer")) {
        const std::size_t at = keys.find(letter);
        ASSERT_NE(at, std::u16string::npos) << "a key for every letter of the answer";
        // A matched key is blanked, so the two m's of "sommer" have to be found on two different
        // keys.
        keys[at] = u'_';
    }
}

}  // namespace
}  // namespace quorp
