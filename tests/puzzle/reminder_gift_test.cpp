// The reminder gift: stars for opening the app through a reminder, paid once per reminder with a
// message, at the puzzle screen's start and at each return from the background.
#include <gtest/gtest.h>

#include <string>

#include "game/save/data_game.h"
#include "game/screens/message/message.h"
#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;

Message* OpenMessage(const Engine& engine) {
    Element* dialog = engine.FindWithTag("Message");
    return dialog && !dialog->destroyPending() ? dialog->GetComponent<Message>() : nullptr;
}

class ReminderGift : public ::testing::Test {
  protected:
    // Leaves the app and comes back through reminder `id` with callback data `data`.
    void ComeBackThrough(int id, const std::string& data) {
        screen.session().session().notifications().OpenNextThrough({id, data});
        screen.session().session().GoToBackground();
        screen.Frames(1);
        screen.session().session().ComeToForeground();
        screen.Frames(1);
    }
    void CloseMessage() {
        ASSERT_NE(OpenMessage(screen.engine()), nullptr);
        OpenMessage(screen.engine())->back();
        screen.Frames(1);
    }
    int clears() { return screen.session().session().notifications().clears(); }

    PuzzleScreen screen;
};

TEST_F(ReminderGift, AReminderIsPaidOnceWhileTheScreenStaysOpen) {
    screen.data().progress.GlobalStars = 100;
    GamePlay& play = screen.Open(0, 1);
    ComeBackThrough(1, "Bonus1 : 5000");
    EXPECT_EQ(screen.data().progress.GlobalStars, 120);
    EXPECT_EQ(play.header().TextUp[0]->text->text, "120");
    EXPECT_EQ(play.BonusCode, "Bonus1 : 5000");
    EXPECT_EQ(screen.data().BonusReminderType, 6);
    EXPECT_EQ(clears(), 1);
    Message* message = OpenMessage(screen.engine());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "Bonus stars: 20. Your stars: 120.");
    EXPECT_EQ(message->button(), "Back");
    EXPECT_TRUE(message->ClosesQuietly());
    CloseMessage();

    ComeBackThrough(1, "Bonus1 : 5000");
    EXPECT_EQ(screen.data().progress.GlobalStars, 120);
    EXPECT_EQ(OpenMessage(screen.engine()), nullptr);

    ComeBackThrough(0, "Bonus0 : 9000");  // a later trip's reminder is a new one
    EXPECT_EQ(screen.data().progress.GlobalStars, 125);
}

TEST_F(ReminderGift, AGiftStopsAtTheMostStarsASaveHolds) {
    screen.data().progress.GlobalStars = DataGame::kMaxCount - 3;
    GamePlay& play = screen.Open(0, 1);
    ComeBackThrough(1, "Bonus1 : 5000");
    EXPECT_EQ(screen.data().progress.GlobalStars, DataGame::kMaxCount);
    EXPECT_EQ(play.header().TextUp[0]->text->text, std::to_string(DataGame::kMaxCount));
}

TEST_F(ReminderGift, KindFourPaysNothingAndStillSaysSo) {
    screen.data().progress.GlobalStars = 100;
    screen.Open(0, 1);
    ComeBackThrough(4, "Bonus4 : 5000");
    EXPECT_EQ(screen.data().progress.GlobalStars, 100);
    Message* message = OpenMessage(screen.engine());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "Bonus stars: 0. Your stars: 100.");
}

TEST_F(ReminderGift, AnUnknownIdPaysTheLastEntryAndNoReminderPaysNothing) {
    screen.data().progress.GlobalStars = 100;
    screen.data().StarReminder[6] = 7;
    screen.Open(0, 1);
    ComeBackThrough(9, "Bonus9 : 1");
    EXPECT_EQ(screen.data().progress.GlobalStars, 107);
    CloseMessage();
    screen.session().session().GoToBackground();
    screen.Frames(1);
    screen.session().session().ComeToForeground();
    screen.Frames(1);
    EXPECT_EQ(screen.data().progress.GlobalStars, 107);
    EXPECT_EQ(OpenMessage(screen.engine()), nullptr);
}

TEST_F(ReminderGift, IsPaidWhenThePuzzleScreenOpensAndNotAgainOnTheNextOne) {
    screen.data().progress.GlobalStars = 100;
    screen.session().session().notifications().OpenNextThrough({2, "Bonus2 : 70"});
    screen.session().session().GoToBackground();
    screen.Frames(1);
    screen.session().session().ComeToForeground();  // on the title screen: nothing to pay yet
    screen.Frames(1);
    EXPECT_EQ(screen.data().progress.GlobalStars, 100);
    GamePlay& play = screen.Open(0, 1);
    EXPECT_EQ(screen.data().progress.GlobalStars, 125);
    EXPECT_EQ(play.BonusCode, "Bonus2 : 70");
    CloseMessage();
    // The app still reports the same reminder: a new puzzle screen starts with "NAN" but pays
    // nothing more for it.
    screen.Close();
    GamePlay& again = screen.Open(0, 1);
    EXPECT_EQ(again.BonusCode, "NAN");
    EXPECT_EQ(screen.data().progress.GlobalStars, 125);
    EXPECT_EQ(OpenMessage(screen.engine()), nullptr);
}

}  // namespace
}  // namespace quorp
