// A win is paid and saved in the moment its row is judged right: leaving the app, or losing it,
// at any moment of the banner and its flying stars keeps the solved level with its stars, once.
#include <gtest/gtest.h>

#include <string>

#include "game/save/data_game.h"
#include "game/save/load_sav.h"
#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;
using testing::Solve;

// Runs frames until the banner's stars are flying to the header.
void RunToTheFlight(PuzzleScreen& screen) {
    for (int frame = 0; frame < 6 * 60 && !screen.play().win().GivinStars; ++frame) screen.Frames(1);
    ASSERT_TRUE(screen.play().win().GivinStars);
}

TEST(WinIsOneStep, ACrashOrTheBackgroundWhileTheStarsFlyKeepsTheLevelAndItsStars) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "background, then a crash" : "a crash");
        PuzzleScreen screen;
        screen.data().progress.GlobalStars = 120;
        screen.Open(0, 0);
        Solve(screen);
        EXPECT_EQ(screen.data().progress.GlobalStars, 125) << "paid with the judgement";
        RunToTheFlight(screen);
        EXPECT_EQ(screen.play().header().TextUp[0]->text->text, "121")
            << "the header counts from the old count";
        if (background) {
            screen.session().session().GoToBackground();
            screen.Frames(1);
        }
        screen.session().session().Crash();
        screen.session().Start();
        EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 1);
        EXPECT_EQ(screen.data().progress.GlobalStars, 125);
        EXPECT_EQ(screen.data().progress.RepTab[0], u"**********") << "the next level's board is fresh";
    }
}

TEST(WinIsOneStep, ARightRowSavedBeforeItsWinIsWonWhenTheLevelStarts) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = 60;
    screen.Open(0, 1);  // "summer"
    // The row as the judgement saved it, full and right, before the win's own save.
    for (char16_t letter : std::u16string(u"summe")) screen.play().input().PressClav(screen.KeyOf(letter));
    const int r = screen.KeyOf(u'r');
    ASSERT_GE(r, 0);
    Game& data = screen.data();
    data.progress.RepTab[0][5] = u'r';
    data.progress.PlaceRepTab[0][5] = r;
    data.progress.ClavTab[0][static_cast<std::size_t>(r)] = u'_';
    screen.data().save.SaveGame(false);
    screen.session().session().Crash();
    screen.session().Start();
    ASSERT_EQ(screen.data().progress.RepTab[0], u"summer****");

    GamePlay& play = screen.Open(0, 1);
    EXPECT_TRUE(play.win().Win);
    EXPECT_TRUE(play.LockTouch);
    EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 2);
    EXPECT_EQ(screen.data().progress.GlobalStars, 65);
    for (int frame = 0; frame < 8 * 60 && !play.NextLevel->activeInHierarchy(); ++frame) screen.Frames(1);
    EXPECT_TRUE(play.NextLevel->activeInHierarchy()) << "the win sequence runs to its panel";
    screen.Seconds(2);
    EXPECT_EQ(play.header().TextUp[0]->text->text, "65") << "once the header has counted its stars";
}

TEST(WinIsOneStep, AWinAtTheMostStarsASaveHoldsStopsThereAndTheSaveStillLoads) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = DataGame::kMaxCount - 2;
    GamePlay& play = screen.Open(0, 0);
    Solve(screen);
    EXPECT_EQ(screen.data().progress.GlobalStars, DataGame::kMaxCount);
    for (int frame = 0; frame < 8 * 60 && !play.NextLevel->activeInHierarchy(); ++frame) screen.Frames(1);
    EXPECT_EQ(play.header().TextUp[0]->text->text, std::to_string(DataGame::kMaxCount));
    screen.session().session().Crash();
    screen.session().Start();
    EXPECT_EQ(screen.data().progress.GlobalStars, DataGame::kMaxCount);
    EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 1);
}

}  // namespace
}  // namespace quorp
