// The puzzle screen's back button and its quit dialog: the labels, staying (nothing saved) and
// leaving for the title (saved first, the level found as it was), the lock of a solved level, and
// the desktop's Escape and Enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/screens/quit_dialog/quit.h"
#include "tests/menus/taps.h"
#include "tests/puzzle/puzzle_screen.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

using Screens = std::vector<std::string>;
using testing::PuzzleScreen;

class BackButtonTest : public ::testing::Test {
  protected:
    // The puzzle screen alone, as the title leaves it: level 2 of the easy mode ("summer"), past
    // the first level's head start.
    GamePlay& OpenPuzzle() {
        for (Element* title : engine().FindAllWithTag("Title")) engine().Destroy(*title);
        GamePlay& play = screen_.Open(0, 1);
        EXPECT_EQ(game().Screens(), (Screens{"Background", "Puzzle"}));
        return play;
    }
    // The quit dialog on top, or null.
    Quit* OpenDialog() {
        Element* top = engine().screens().back();
        return top->destroyPending() ? nullptr : top->GetComponent<Quit>();
    }
    void Key(KeyPress::Kind kind) {
        engine().PostKey({kind});
        game().Frames(2);
    }
    std::string SaveBytes() const { return testing::ReadText(game().SavePath()); }

    PuzzleScreen& screen() { return screen_; }
    testing::GameSession& game() { return screen_.session(); }
    const testing::GameSession& game() const { return const_cast<PuzzleScreen&>(screen_).session(); }
    Engine& engine() { return screen_.engine(); }

  private:
    PuzzleScreen screen_;
};

TEST_F(BackButtonTest, TheBackButtonAsksToStayOrLeave) {
    OpenPuzzle();
    testing::Tap(game(), "LaunchBackBtn");
    Quit* quit = OpenDialog();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Puzzle", "QuitDialog"}));
    EXPECT_EQ(quit->StayBtn->text->text, "Keep playing");
    EXPECT_EQ(quit->QuitBtn->text->text, "Main menu");
}

TEST_F(BackButtonTest, StayingClosesTheDialogSavesNothingAndThePuzzleGoesOn) {
    GamePlay& play = OpenPuzzle();
    play.input().PressClav(screen().KeyOf(u's'));
    const std::string saved = SaveBytes();
    testing::Tap(game(), "LaunchBackBtn");
    testing::Tap(game(), "Stay");
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Puzzle"}));
    EXPECT_EQ(SaveBytes(), saved);
    // The keyboard takes taps again.
    screen().Tap(*play.ClavButton[static_cast<std::size_t>(screen().KeyOf(u'u'))]);
    screen().Frames(1);
    EXPECT_EQ(screen().Row().substr(0, 3), u"su_");
}

TEST_F(BackButtonTest, LeavingSavesFirstAndTheLevelComesBackAsItWasLeft) {
    GamePlay& play = OpenPuzzle();
    play.input().PressClav(screen().KeyOf(u'm'));
    play.input().PressClav(screen().KeyOf(u'u'));
    screen().data().progress.GlobalStars = 77;
    screen().data().progress.ActualZoom = 1.5f;
    const std::u16string row = screen().Row(), keys = screen().Keys();
    const std::vector<int> links = screen().Links();

    testing::Tap(game(), "LaunchBackBtn");
    testing::Tap(game(), "GoTitle");
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Title"}));

    // Only the dialog's own save can bring this back after an abrupt end.
    game().session().Crash();
    game().Start();
    game().Frames(1);  // the title's own start
    EXPECT_EQ(screen().data().progress.GlobalStars, 77);
    EXPECT_FLOAT_EQ(screen().data().progress.ActualZoom, 1.5f);
    testing::Tap(game(), "LaunchGame", "0");
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Puzzle"}));
    EXPECT_EQ(screen().Row(), row);
    EXPECT_EQ(screen().Keys(), keys);
    EXPECT_EQ(screen().Links(), links);
    EXPECT_EQ(screen().play().RepButton[0]->image->picture, "streamingAssetsPath/Letters/lettrebm");
}

TEST_F(BackButtonTest, LeavingInTheFrameTheDialogOpensStillSaves) {
    GamePlay& play = OpenPuzzle();
    play.input().PressClav(screen().KeyOf(u's'));
    play.LaunchBackBtn();
    Quit* quit = OpenDialog();
    ASSERT_NE(quit, nullptr);
    quit->GoTitle();  // before the dialog's first frame, as a second event of the same frame would
    game().Frames(1);
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Title"}));
    game().session().Crash();
    game().Start();
    EXPECT_EQ(screen().Row().substr(0, 3), u"s__");
}

TEST_F(BackButtonTest, ASolvedLevelIgnoresTheBackButtonAndEscape) {
    GamePlay& play = OpenPuzzle();
    for (char16_t c : std::u16string(u"summer")) play.input().PressClav(screen().KeyOf(c));
    ASSERT_TRUE(play.LockTouch);
    testing::Tap(game(), "LaunchBackBtn");
    Key(KeyPress::Kind::Escape);
    const Screens screens = game().Screens();
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "QuitDialog"), 0);
}

TEST_F(BackButtonTest, EscapeIsTheBackButtonAndTheDialogsKeysStay) {
    for (const KeyPress::Kind answer : {KeyPress::Kind::Escape, KeyPress::Kind::Enter}) {
        OpenPuzzle();
        Key(KeyPress::Kind::Escape);
        ASSERT_NE(OpenDialog(), nullptr);
        const std::string saved = SaveBytes();
        Key(answer);
        EXPECT_EQ(game().Screens(), (Screens{"Background", "Puzzle"}));
        EXPECT_EQ(SaveBytes(), saved);
        screen().Close();
    }
}

}  // namespace
}  // namespace quorp
