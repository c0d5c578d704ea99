// The analytics events as a player meets them on the real puzzle screen: the count of each move on
// by either control of the next-level panel, the end of a mode in the same step, the end once per
// opening of a finished mode, and the events of the rating dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/message/message.h"
#include "game/screens/rating/rate_us.h"
#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;
using Events = std::vector<std::string>;

const Events& Recorded(PuzzleScreen& screen) {
    return screen.session().session().analytics().events();
}

// Solves the level on screen, made a short one, and waits for the next-level panel.
void WinToThePanel(PuzzleScreen& screen) {
    screen.SetLevel(u"cat", u"catxyzbdefgh");
    for (int key : {0, 1, 2}) screen.play().input().PressClav(key);
    for (int frame = 0; frame < 6 * 60 && !screen.play().NextLevel->activeInHierarchy(); ++frame)
        screen.Frames(1);
    ASSERT_TRUE(screen.play().NextLevel->activeInHierarchy());
}

RateUs* RatingDialog(PuzzleScreen& screen) {
    Element* dialog = screen.engine().FindWithTag("Rate");
    return dialog && !dialog->destroyPending() ? dialog->GetComponent<RateUs>() : nullptr;
}

TEST(AnalyticsEvents, EachMoveOnSendsTheSolvedCountAndTheLastLevelTheEndInTheSameStep) {
    enum class Way { NextLevelControl, RateForBonusOffer };
    struct Case {
        const char* what;
        Way way;
        int mode;
        int level;           // index of the level solved
        int numberOfLevel;   // the mode ends after this index
        Events sent;         // by the tap on the panel, in this order
        std::string screen;  // on top afterwards
    };
    const std::vector<Case> cases = {
        {"first level, next-level control", Way::NextLevelControl, 0, 0, 5, {"QP:1"}, "Puzzle"},
        {"first level, rate-for-bonus offer", Way::RateForBonusOffer, 0, 0, 5, {"QP:1"}, "Rating"},
        {"a middle level of medium", Way::NextLevelControl, 1, 3, 5, {"QP:4"}, "Puzzle"},
        {"last level, next-level control",
         Way::NextLevelControl,
         1,
         5,
         5,
         {"QP:6", "QP: The End"},
         "Message"},
        {"last level, rate-for-bonus offer",
         Way::RateForBonusOffer,
         2,
         2,
         2,
         {"QP:3", "QP: The End"},
         "Rating"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PuzzleScreen screen;
        screen.data().progress.GlobalStars =
            10;  // few stars: the rate-for-bonus offer shows from the first level
        GamePlay& play = screen.Open(c.mode, c.level);
        screen.data().NumberOfLevel[static_cast<std::size_t>(c.mode)] = c.numberOfLevel;
        WinToThePanel(screen);
        ASSERT_EQ(Recorded(screen), Events{}) << "nothing is sent on the way to the panel";

        const Element& control = c.way == Way::NextLevelControl
                                     ? *play.NextLevel->FindDescendant("NextLevelButton")
                                     : *play.RateMeBonus;
        ASSERT_TRUE(control.activeInHierarchy());
        screen.Tap(control);
        screen.Frames(1);
        EXPECT_EQ(Recorded(screen), c.sent);
        EXPECT_EQ(screen.session().Screens().back(), c.screen);

        screen.Seconds(3);
        EXPECT_EQ(Recorded(screen), c.sent) << "and nothing more comes later";
    }
}

TEST(AnalyticsEvents, AFinishedModeSendsTheEndAtEveryOpeningAndNoCount) {
    PuzzleScreen screen;
    Game& data = screen.data();
    data.ActualSlot = 0;
    data.NumberOfLevel[0] = 3;
    data.progress.TotalLevelDone[0] = 4;
    for (int opening = 1; opening <= 3; ++opening) {
        screen.engine().Instantiate("Puzzle");
        screen.Frames(1);
        ASSERT_EQ(screen.session().Screens().back(), "Message");
        screen.Seconds(2);
        EXPECT_EQ(Recorded(screen), Events(static_cast<std::size_t>(opening), "QP: The End"));
        // Closing the end message leads back to the title screen, which closes the puzzle screen.
        Element* message = screen.engine().FindWithTag("Message");
        ASSERT_NE(message, nullptr);
        screen.Tap(*message->GetComponent<Message>()->BkButton);
        screen.Frames(1);
        ASSERT_EQ(screen.engine().FindWithTag("GamePlay"), nullptr);
    }
}

TEST(AnalyticsEvents, RateWithoutAStarIsSentAtEveryPressAndTheFirstStarAsZero) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 29);
    screen.data().NumberOfLevel[0] = 40;
    WinToThePanel(screen);
    screen.Tap(*play.NextLevel->FindDescendant("NextLevelButton"));
    screen.Frames(1);
    RateUs* dialog = RatingDialog(screen);
    ASSERT_NE(dialog, nullptr) << "30 solved: the rating dialog opens on the move on";
    EXPECT_EQ(Recorded(screen), Events{"QP:30"});

    const Element& rate = *dialog->element().FindDescendant("RateButton");
    for (int press = 0; press < 3; ++press) {
        screen.Tap(rate);
        screen.Frames(1);
    }
    EXPECT_EQ(Recorded(screen),
              (Events{"QP:30", "QP: Wrong Rate: ", "QP: Wrong Rate: ", "QP: Wrong Rate: "}));

    screen.Tap(*dialog->ButtonStar.at(0));
    screen.Frames(1);
    screen.Tap(rate);
    screen.Frames(1);
    EXPECT_EQ(RatingDialog(screen), nullptr);
    EXPECT_EQ(Recorded(screen),
              (Events{"QP:30", "QP: Wrong Rate: ", "QP: Wrong Rate: ", "QP: Wrong Rate: ", "QP Rate :0"}));
}

}  // namespace
}  // namespace quorp
