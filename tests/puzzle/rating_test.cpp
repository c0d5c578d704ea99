// The rating flow on the real puzzle screen: the dialog's stars, the rate button with and without
// a star, the store page, the bonus of the rate-for-bonus offer, the dismissal, the milestones of
// the solved count and the rule that shows the offer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/save/data_game.h"
#include "game/screens/message/message.h"
#include "game/screens/rating/rate_us.h"
#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;

// Solves the level on screen, made a short one, and waits for the next-level panel.
void WinToThePanel(PuzzleScreen& screen) {
    // The first three keys spell the answer, so the helper works at whatever level and mode is
    // open and does not depend on the pack's words or on letters given at the start.
    screen.SetLevel(u"cat", u"catxyzbdefgh");
    for (int key : {0, 1, 2}) screen.play().input().PressClav(key);
    // Stops at the first frame that shows the panel and gives up after 360 frames, six seconds of
    // game time.
    for (int frame = 0; frame < 6 * 60 && !screen.play().NextLevel->activeInHierarchy(); ++frame)
        screen.Frames(1);
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // without the panel.
    ASSERT_TRUE(screen.play().NextLevel->activeInHierarchy());
}

// Each test gets its own fixture and so its own new game. The dialogs are looked up by tag at
// every use rather than kept, since a tap or key may have closed them in the meantime.
class Rating : public ::testing::Test {
  protected:
    // The open rating dialog, or null.
    RateUs* Dialog() {
        Element* dialog = screen().engine().FindWithTag("Rate");
        // A closed dialog can still be found by its tag while its destruction is pending, so it
        // counts as gone from the moment it is marked.
        return dialog && !dialog->destroyPending() ? dialog->GetComponent<RateUs>() : nullptr;
    }
    RateUs& OpenDialog() {
        // Opens the dialog without the offer, so ratebonus stays as it was: a rating pays the
        // bonus only if an earlier step set the flag.
        screen().play().Launchrate();
        screen().Frames(1);
        EXPECT_NE(Dialog(), nullptr);
        return *Dialog();
    }
    // Real taps, each delivered by the next frame.
    void Tap(const Element& element) {
        screen().Tap(element);
        screen().Frames(1);
    }
    // Stars are numbered from 0 to 4, as in RateNumber and the analytics event. The dialog has to
    // be open, and at() throws on a number outside the list.
    void TapStar(int star) { Tap(*Dialog()->ButtonStar.at(static_cast<std::size_t>(star))); }
    void TapRate() { Tap(*Dialog()->element().FindDescendant("RateButton")); }
    void TapClose() { Tap(*Dialog()->element().FindDescendant("CloseButton")); }
    void Key(KeyPress key) {
        screen().engine().PostKey(key);
        screen().Frames(1);
    }
    Message* OpenMessage() {
        Element* dialog = screen().engine().FindWithTag("Message");
        // Same rule as for the rating dialog: one marked for destruction is no longer open.
        return dialog && !dialog->destroyPending() ? dialog->GetComponent<Message>() : nullptr;
    }
    const std::vector<std::string>& urls() { return screen().session().session().appService().urls(); }
    const std::vector<std::string>& events() { return screen().session().session().analytics().events(); }
    // An abrupt end and a new start: only what was saved is left.
    void CrashAndStart() {
        screen().session().session().Crash();
        screen().session().Start();
    }

    PuzzleScreen& screen() { return *screen_; }
    // A new game on a new data folder; the one before goes first, as only one game runs at a time.
    void Fresh() {
        // Assigning the new screen alone would build it while the old one still lives, since
        // make_unique runs before the old pointer is released.
        screen_.reset();
        screen_ = std::make_unique<PuzzleScreen>();
    }

  private:
    std::unique_ptr<PuzzleScreen> screen_ = std::make_unique<PuzzleScreen>();
};

TEST_F(Rating, TheFirstTwoStarsOpenNoPageAndTheOthersTheStorePageOnce) {
    for (int star = 0; star < 5; ++star) {
        SCOPED_TRACE("star " + std::to_string(star));
        // A new game for each star, so that the opened pages and the events start empty and rated
        // starts out unset.
        Fresh();
        screen().data().progress.GlobalStars = 80;
        screen().Open(0, 2);
        OpenDialog();
        TapStar(star);
        TapRate();
        EXPECT_EQ(Dialog(), nullptr) << "closed";
        // Star is an index, so 0 and 1 are ratings of one and two stars, and 2 is the lowest that
        // opens the page.
        EXPECT_EQ(urls(), star >= 2 ? std::vector<std::string>{screen().data().AndroidRateURL}
                                    : std::vector<std::string>{});
        EXPECT_EQ(events(), std::vector<std::string>{"QP Rate :" + std::to_string(star)});
        EXPECT_EQ(OpenMessage(), nullptr) << "a milestone dialog announces nothing";
        EXPECT_EQ(screen().data().progress.GlobalStars, 80) << "and pays nothing";
        CrashAndStart();
        // The crash leaves no chance to save on the way out, so both flags must have been written
        // when the rating was given.
        EXPECT_TRUE(screen().data().progress.rated) << "saved";
        EXPECT_TRUE(screen().data().progress.FirstRate);
    }
}

TEST_F(Rating, TheOfferLeadsOnOpensTheDialogAndItsRatingPaysTheBonusOnce) {
    screen().data().progress.GlobalStars = 200;
    // Open raises the count only as far as the level it opens. The offer leads on to a further
    // level, so the mode needs room after the win.
    screen().data().NumberOfLevel[0] = 20;
    GamePlay& play = screen().Open(0, 3);
    WinToThePanel(screen());
    ASSERT_TRUE(play.RateMeBonus->activeInHierarchy()) << "4 solved: the offer shows";
    screen().Frames(1);  // its labels are filled as it first shows
    EXPECT_EQ(play.RateMeBonus->FindDescendant("info")->text->text, "Rate for 150 stars");
    EXPECT_EQ(play.RateMeBonus->FindDescendant("NbStarsTogive")->text->text, "+150");
    // Read after the win, so the rise by one below belongs to the tap on the offer alone.
    const int adCounter = screen().data().progress.AdNumber;
    // The header is still counting the payout of the level when the offer is taken.
    const Element& header = *play.header().TextUp[0];
    // The level pays 5, so the total is already 205 while the header shows less. If the count had
    // finished, the later check that it does not overwrite the bonus would prove nothing.
    ASSERT_NE(header.text->text, "205");
    Tap(*play.RateMeBonus);

    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(screen().data().ratebonus);
    EXPECT_EQ(screen().data().progress.AdNumber, adCounter + 1);
    // The event carries the number of solved levels, 3 before the win and 4 after it.
    EXPECT_EQ(events(), std::vector<std::string>{"QP:4"});
    EXPECT_FALSE(play.RateMeBonus->activeInHierarchy());
    EXPECT_FALSE(play.NextLevel->activeInHierarchy());
    EXPECT_FALSE(play.win().Win);
    EXPECT_EQ(play.header().TextUp[1]->text->text, "Quorp : 5") << "the dialog opens over the next level";

    TapStar(0);
    TapRate();
    // 200 at the start, 5 for the level and 150 for the rating make 355.
    EXPECT_EQ(screen().data().progress.GlobalStars, 355);
    EXPECT_FALSE(screen().data().ratebonus);
    EXPECT_TRUE(urls().empty()) << "the bonus is paid whatever the rating";
    Message* announcement = OpenMessage();
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(announcement->text(), "Bonus stars: 150. Your stars: 355.");
    EXPECT_EQ(announcement->button(), "Back");
    EXPECT_EQ(header.text->text, "355") << "at once";
    // Leaves time for a count still running to the old total of 205 to show itself in the header.
    screen().Seconds(3);
    EXPECT_EQ(header.text->text, "355") << "the payout's count does not write over the bonus";
    EXPECT_EQ(events(), (std::vector<std::string>{"QP:4", "QP Rate :0"}));

    Tap(*announcement->BkButton);
    EXPECT_EQ(OpenMessage(), nullptr);
    // The flag was cleared by the first rating, so a second one, even with the top star, adds
    // nothing and announces nothing.
    OpenDialog();
    TapStar(4);
    TapRate();
    EXPECT_EQ(screen().data().progress.GlobalStars, 355) << "paid once";
    EXPECT_EQ(OpenMessage(), nullptr);
}

TEST_F(Rating, TheBonusStopsAtTheMostStarsASaveHolds) {
    // The bonus of 150 would end 50 above the limit, so the total is cut to the limit itself.
    screen().data().progress.GlobalStars = DataGame::kMaxCount - 100;
    screen().Open(0, 1);
    // Set by hand in place of taking the offer, which would first need a win and its payout.
    screen().data().ratebonus = true;
    OpenDialog();
    TapStar(0);
    TapRate();
    EXPECT_EQ(screen().data().progress.GlobalStars, DataGame::kMaxCount);
    CrashAndStart();
    EXPECT_EQ(screen().data().progress.GlobalStars, DataGame::kMaxCount) << "the save the rating wrote loads";
}

TEST_F(Rating, ADismissedBonusDialogKeepsTheBonusForTheNextDialogOfTheRun) {
    // The win pays 5 and makes 25 stars with two levels solved. That is too few levels for the
    // offer, so it shows because of the low star count.
    screen().data().progress.GlobalStars = 20;
    screen().data().NumberOfLevel[0] = 20;
    GamePlay& play = screen().Open(0, 1);
    WinToThePanel(screen());
    ASSERT_TRUE(play.RateMeBonus->activeInHierarchy()) << "25 stars: the offer shows";
    Tap(*play.RateMeBonus);
    const DateTime opened = screen().data().progress.LastRateDate;
    EXPECT_NE(opened, DateTime::MinValue) << "the moment of the opening";
    screen().Seconds(1);
    // A star is chosen before closing to show that a choice alone is no rating: rated stays false
    // and no rating event is sent.
    TapStar(3);
    TapClose();
    EXPECT_EQ(Dialog(), nullptr);
    const double later = static_cast<double>(screen().data().progress.LastRateDate.ticks - opened.ticks);
    // The 60 frames of the wait and one for each of the two taps come to about 1.03 s, within the
    // tolerance of 0.05.
    EXPECT_NEAR(later / DateTime::kTicksPerSecond, 1.0, 0.05) << "then the moment of the dismissal";
    EXPECT_FALSE(screen().data().progress.rated);
    EXPECT_TRUE(screen().data().ratebonus);
    // FirstRate is set by a dismissal as well as by a rating, while rated is set by a rating only.
    EXPECT_TRUE(screen().data().progress.FirstRate);
    EXPECT_TRUE(events().size() == 1 && events()[0] == "QP:2") << "a dismissal sends nothing";
    EXPECT_EQ(screen().data().progress.GlobalStars, 25);

    // A milestone later in the run: its rating pays the bonus kept.
    OpenDialog();
    TapStar(1);
    TapRate();
    // The 25 stars kept since the dismissal plus 150 make 175, though this dialog was not opened
    // from the offer.
    EXPECT_EQ(screen().data().progress.GlobalStars, 175);
    ASSERT_NE(OpenMessage(), nullptr);
    EXPECT_EQ(OpenMessage()->text(), "Bonus stars: 150. Your stars: 175.");
    CrashAndStart();
    EXPECT_EQ(screen().data().progress.GlobalStars, 175) << "the bonus is saved";
}

TEST_F(Rating, ADismissedDialogIsSavedAndTheBonusDoesNotOutliveTheRun) {
    screen().data().progress.GlobalStars = 20;
    GamePlay& play = screen().Open(0, 1);
    WinToThePanel(screen());
    Tap(*play.RateMeBonus);
    TapClose();
    CrashAndStart();
    EXPECT_TRUE(screen().data().progress.FirstRate) << "saved at the dismissal";
    EXPECT_FALSE(screen().data().progress.rated);
    // The flag belongs to the running model and not to the saved progress, so a new start clears
    // it and the bonus is gone.
    EXPECT_FALSE(screen().data().ratebonus);
}

TEST_F(Rating, TheLastStarTappedWinsAndLightsTheStarsUpToIt) {
    screen().Open(0, 1);
    RateUs& dialog = OpenDialog();
    // One digit for each star from left to right, 1 for lit.
    EXPECT_EQ(dialog.starsLit(), "10000") << "the first star is lit at opening";
    EXPECT_FALSE(dialog.Rated);
    EXPECT_EQ(dialog.TextRate[0]->text->text, "Do you like it? Rate it");
    EXPECT_EQ(dialog.TextRate[1]->text->text, "Rate");
    EXPECT_EQ(dialog.TextRate[2]->text->text, "Not now");
    TapStar(2);
    EXPECT_EQ(dialog.starsLit(), "11100");
    // The third star has index 2, so three stars are lit while RateNumber holds 2.
    EXPECT_EQ(screen().data().RateNumber, 2);
    TapStar(0);
    EXPECT_EQ(dialog.starsLit(), "10000");
    EXPECT_EQ(screen().data().RateNumber, 0);
    // Choosing the star that was already lit at opening still counts as a choice, unlike leaving
    // it untouched.
    EXPECT_TRUE(dialog.Rated);
    TapRate();
    EXPECT_TRUE(urls().empty());
    EXPECT_EQ(events(), std::vector<std::string>{"QP Rate :0"});
}

TEST_F(Rating, RateWithoutAStarRemindsOnceWithFiveFlipsHalfASecondApart) {
    screen().Open(0, 1);
    RateUs& dialog = OpenDialog();
    const Element& message = *dialog.TextRate[0];
    TapRate();
    // TapRate has already run the frame that handles the press, so the times below count from the
    // end of that frame.
    const double started = screen().engine().time();
    EXPECT_TRUE(dialog.RedText);
    EXPECT_FALSE(dialog.Rated) << "the star lit at opening is no rating";
    EXPECT_EQ(message.text->text, "Tap a star first");
    // Each change of the message's visibility, with its time from the press.
    std::vector<std::pair<double, bool>> changes{{0, message.activeSelf()}};
    bool pressedAgain = false;
    // Four seconds outlast the last flip at 2.5 s, and also a second blink begun at 0.7 s, which
    // would run until about 3.2 s.
    while (screen().engine().time() < started + 4) {
        // Falls between the flips at 0.5 s and 1 s, so a blink started again would show up as
        // extra flips or flips off the beat.
        if (!pressedAgain && screen().engine().time() > started + 0.7) {
            TapRate();
            pressedAgain = true;
        } else {
            // TapRate runs a frame of its own, so each round advances one frame and no flip goes
            // by unseen.
            screen().Frames(1);
        }
        if (message.activeSelf() != changes.back().second)
            changes.push_back({screen().engine().time() - started, message.activeSelf()});
    }
    // The hidden state at the start plus the five flips make six entries.
    ASSERT_EQ(changes.size(), 6u) << "one blink for the two presses";
    EXPECT_FALSE(changes[0].second) << "hidden at once";
    for (std::size_t i = 1; i < changes.size(); ++i) {
        // The flips are due at 0.5, 1, 1.5, 2 and 2.5 s, and each may be noticed up to one frame
        // off. Odd ones show the message and even ones hide it, so the fifth leaves it visible.
        EXPECT_NEAR(changes[i].first, 0.5 * static_cast<double>(i), 1.0 / 60 + 1e-6) << "change " << i;
        EXPECT_EQ(changes[i].second, i % 2 == 1);
    }
    EXPECT_TRUE(message.activeSelf()) << "visible from 2.5 s on";
    EXPECT_EQ(message.text->text, "Tap a star first") << "with the reminder's text";
    // Each press is reported, although only the first starts the blink.
    EXPECT_EQ(events(), (std::vector<std::string>{"QP: Wrong Rate: ", "QP: Wrong Rate: "}));
    EXPECT_FALSE(screen().data().progress.rated);
    EXPECT_NE(Dialog(), nullptr) << "the dialog stays open";
}

TEST_F(Rating, KeysChooseAStarRateAndDismiss) {
    screen().Open(0, 1);
    RateUs& dialog = OpenDialog();
    // The digits count from one, so 4 chooses index 3 and lights four stars.
    Key({KeyPress::Kind::Character, U'4'});
    EXPECT_EQ(dialog.starsLit(), "11110");
    Key({KeyPress::Kind::Character, U'9'});
    Key({KeyPress::Kind::Character, U'0'});
    EXPECT_EQ(dialog.starsLit(), "11110") << "only 1 to 5 choose a star";
    Key({KeyPress::Kind::Character, U'5'});
    EXPECT_EQ(screen().data().RateNumber, 4);
    // Enter acts as the rate button and closes the dialog, so the reference taken above is not
    // used after this.
    Key({KeyPress::Kind::Enter, 0});
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(urls().size(), 1u);
    EXPECT_TRUE(screen().data().progress.rated);

    OpenDialog();
    Key({KeyPress::Kind::Escape, 0});
    EXPECT_EQ(Dialog(), nullptr) << "Escape dismisses";
    // Still the one event of the rating: the dismissal by Escape adds none.
    EXPECT_EQ(events(), std::vector<std::string>{"QP Rate :4"});
}

TEST_F(Rating, TheDialogOpensByItselfAtTheMilestonesOfTheModeUntilRated) {
    struct Case {
        int mode;
        int solvedBefore;  // the win makes it one more
        bool rated;
        bool opens;
    };
    // The win is counted first: 29, 54 and 454 become 30, 55 and 455, which open the dialog. Their
    // neighbours 29, 31 and 456 do not, nor does 30 once the player has rated.
    const Case cases[] = {
        {0, 29, false, true}, {0, 30, false, false}, {0, 28, false, false}, {1, 54, false, true},
        {3, 29, false, true}, {0, 29, true, false},  {2, 454, false, true}, {0, 455, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.solvedBefore + 1) +
                     " solved" + (c.rated ? ", rated" : ""));
        Fresh();
        screen().data().progress.rated = c.rated;
        // Leaves levels after the win, so that moving on starts another level and does not reach
        // the end of the mode.
        screen().data().NumberOfLevel[static_cast<std::size_t>(c.mode)] = c.solvedBefore + 5;
        screen().Open(c.mode, c.solvedBefore);
        WinToThePanel(screen());
        // The dialog belongs to leaving the panel, so it is looked for only after this step.
        screen().play().win().NexlevelUp();
        screen().Frames(1);
        EXPECT_EQ(Dialog() != nullptr, c.opens);
        EXPECT_FALSE(screen().data().ratebonus) << "a milestone dialog pays no bonus";
    }
}

TEST_F(Rating, TheOfferShowsUnratedFromTheFourthSolvedLevelOrWithFewStars) {
    struct Case {
        int solvedBefore;
        int starsBefore;  // the first levels pay 5
        bool rated;
        bool shown;
    };
    // With 4 solved the offer shows even at 505 stars. With 3 solved it depends on the total after
    // the payout: 39 + 5 = 44 hides it and 38 + 5 = 43 shows it. A rated game hides it even at 15
    // stars.
    const Case cases[] = {
        {3, 500, false, true}, {2, 39, false, false}, {2, 38, false, true},
        {0, 0, false, true},   {9, 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.solvedBefore + 1) + " solved, " + std::to_string(c.starsBefore + 5) +
                     " stars" + (c.rated ? ", rated" : ""));
        Fresh();
        screen().data().progress.rated = c.rated;
        screen().data().progress.GlobalStars = c.starsBefore;
        GamePlay& play = screen().Open(0, c.solvedBefore);
        EXPECT_FALSE(play.RateMeBonus->activeInHierarchy()) << "hidden while the level plays";
        WinToThePanel(screen());
        EXPECT_EQ(play.RateMeBonus->activeInHierarchy(), c.shown);
        // Moves on without taking the offer, so it is the next level that hides it and not a tap.
        play.win().NexlevelUp();
        screen().Frames(1);
        EXPECT_FALSE(play.RateMeBonus->activeInHierarchy()) << "the next level hides it";
    }
}

}  // namespace
}  // namespace quorp
