// Hints: the letter hint's choice of slot and key (or of a wrong slot), its pictures with and
// without animations, the price counted down in the header, the zoom-out hint's refusal, and the
// head start of a mode's first level.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/screens/flying_letter/movin_on.h"
#include "game/screens/message/message.h"
#include "game/screens/puzzle/imagelevel.h"
#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;

// Puts a chosen word and chosen keys on the puzzle screen, asks for hints directly, and reads back
// row, keys, links, pictures and stars. In the row $ is a hint's letter, _ an empty slot and * a
// slot beyond the word; among the keys $ is used up by a hint and _ is a letter the player has
// placed. An argument of true asks for a free hint, false for a paid one. Without animations the
// result stands right after the call; with them the board changes at once, while pictures and the
// judging of the row follow over seconds.
constexpr const char* kLetters = "streamingAssetsPath/Letters/";

// The names used here: lettrevb with a letter added is a slot holding that hinted letter,
// lettreempty an empty slot, and EmptyClav a key whose letter is gone.
std::string Letter(const std::string& name) {
    return kLetters + name;
}

// Finds the flying letters among the open screens by template name. The component sits two levels
// down, in the first child's first child, so a change of that nesting has to be followed here.
std::vector<MovinOn*> Flights(const Engine& engine) {
    std::vector<MovinOn*> flights;
    for (Element* screen : engine.screens()) {
        if (screen->templateName == "FlyingLetter")
            flights.push_back(screen->child(0).child(0).GetComponent<MovinOn>());
    }
    return flights;
}

// Gives null while no message is open, which tests use to show that none appeared.
Message* OpenMessage(const Engine& engine) {
    Element* dialog = engine.FindWithTag("Message");
    return dialog ? dialog->GetComponent<Message>() : nullptr;
}

long Count(const std::u16string& text, char16_t c) {
    return std::count(text.begin(), text.end(), c);
}

TEST(LetterHint, FillsTheFirstEmptySlotFromTheFirstKeyBearingItsLetter) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 1);
    screen.SetLevel(u"chat", u"xcyczhatbdef");
    play.hints().Bonus(true);
    EXPECT_EQ(screen.Row(), u"$___******");
    EXPECT_EQ(screen.Keys(), u"x$yczhatbdef") << "the first c, not the second";
    // A slot's link is the index of the key its letter came from: the c at key 1, not the one at
    // key 3.
    EXPECT_EQ(screen.Links()[0], 1);
    EXPECT_EQ(play.RepButton[0]->image->picture, Letter("lettrevbc"));
    EXPECT_EQ(play.ClavButton[1]->image->picture, Letter("EmptyClav"));

    play.input().PressRep(0);  // a hint letter stays
    EXPECT_EQ(screen.Row(), u"$___******");
    play.input().PressClav(5);  // h: the player's letters go after it
    EXPECT_EQ(screen.Row(), u"$h__******");
    // Slot 1 holds the player's h, so the leftmost empty slot is 2. It needs a, which is key 6.
    play.hints().Bonus(true);  // a, into the leftmost empty slot
    EXPECT_EQ(screen.Row(), u"$h$_******");
    EXPECT_EQ(screen.Keys(), u"x$ycz_$tbdef");
}

TEST(LetterHint, MovesTheNeededLetterFromTheHighestWrongSlotWhenNoKeyHasIt) {
    struct Case {
        const char16_t* answer;
        const char16_t* keys;
        std::vector<int> taps;  // keys, in order; a negative value takes back slot -1 - value
        const char16_t* row;
        const char16_t* keysAfter;
        int moved;
        int filled;
    };
    // In the second case x takes slot 0 only to push both s into slots 1 and 2, and -1 then takes
    // it back, which leaves _ss_. Slot 2's s moves to slot 0, so the row reads $s__ and key 2
    // turns to $, while key 1 still belongs to the s in slot 1. In the first case the s in slot 0
    // is right and is left alone.
    const Case cases[] = {
        // S O S: the second S went into slot 1; the hint moves it to slot 2.
        {u"sos", u"ssxabcdefghi", {0, 1}, u"s_$*******", u"_$xabcdefghi", 1, 2},
        // Two wrong slots hold the s that slot 0 needs: the higher one moves.
        {u"sabc", u"xssabcdefghi", {0, 1, 2, -1}, u"$s__******", u"x_$abcdefghi", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("moving slot " + std::to_string(c.moved));
        PuzzleScreen screen;
        GamePlay& play = screen.Open(0, 1);
        screen.SetLevel(c.answer, c.keys);
        for (int tap : c.taps) {
            if (tap >= 0) {
                play.input().PressClav(tap);
            } else {
                play.input().PressRep(-1 - tap);
            }
        }
        // Read before the hint, because the move overwrites this link.
        const int linkedKey = screen.Links()[static_cast<std::size_t>(c.moved)];
        play.hints().Bonus(true);
        EXPECT_EQ(screen.Row(), c.row);
        EXPECT_EQ(screen.Keys(), c.keysAfter);
        EXPECT_EQ(screen.Keys()[static_cast<std::size_t>(linkedKey)], u'$')
            << "the moved letter's key is used up";
        // The emptied slot no longer points at a key: 99 lies outside the twelve keys.
        EXPECT_EQ(screen.Links()[static_cast<std::size_t>(c.moved)], 99);
        EXPECT_EQ(play.RepButton[static_cast<std::size_t>(c.moved)]->image->picture, Letter("lettreempty"));
        EXPECT_EQ(play.RepButton[static_cast<std::size_t>(c.filled)]->image->picture, Letter("lettrevbs"));
    }
}

TEST(LetterHint, ANeededLetterNowhereToBeTakenChangesNothingAndCostsNothing) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 1);
    // Neither a nor b is on a key, and the empty row has no letter to move, so the hint has
    // nowhere to take one from.
    screen.SetLevel(u"ab", u"xyzxyzxyzxyz");
    screen.data().progress.GlobalStars = 100;
    play.hints().Bonus(false);
    EXPECT_EQ(screen.Row(), u"__********");
    EXPECT_EQ(screen.data().progress.GlobalStars, 100);
    // Unlike a full row, this case brings up no message.
    EXPECT_EQ(OpenMessage(screen.engine()), nullptr);
}

TEST(LetterHint, AFullRowShowsTheFullMessageAndCostsNothing) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 1);
    screen.SetLevel(u"ab", u"xyabcdefghij");
    screen.data().progress.GlobalStars = 100;
    play.input().PressClav(0);
    play.input().PressClav(1);  // xy: full and wrong, which shakes the row
    // Asked for as a paid hint; a free one would leave the 100 stars alone in any case and prove
    // nothing.
    play.hints().Bonus(false);
    screen.Frames(1);
    Message* message = OpenMessage(screen.engine());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "No room for this hint");
    EXPECT_EQ(message->button(), "Back");
    EXPECT_EQ(screen.data().progress.GlobalStars, 100);
    EXPECT_EQ(screen.Row(), u"xy********");
}

TEST(LetterHint, WithAnimationsTheLetterFliesAndThePicturesFlipBeforeTheRowIsJudged) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 1, true);
    screen.Seconds(2);  // the fade-in
    screen.SetLevel(u"ox", u"xoabcdefghij");
    play.hints().Bonus(true);
    EXPECT_EQ(screen.Row(), u"$_********") << "the board changes at once";
    const std::vector<MovinOn*> flights = Flights(screen.engine());
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->What, MovinOn::kHinted);
    EXPECT_EQ(flights[0]->Speed, 2);
    // Key and slot are both locked while the letter is on its way, so neither can be pressed in
    // the middle of the change.
    EXPECT_FALSE(play.ClavButton[1]->button->interactable);
    EXPECT_FALSE(play.RepButton[0]->button->interactable);
    EXPECT_EQ(play.RepButton[0]->image->picture, Letter("lettreempty"));
    // The key turns first and the slot after it. The first wait is enough for the key to show
    // empty, the second for the slot to show its letter.
    screen.Seconds(1.6f);
    EXPECT_EQ(play.ClavButton[1]->image->picture, Letter("EmptyClav"));
    screen.Seconds(1.6f);
    EXPECT_EQ(play.RepButton[0]->image->picture, Letter("lettrevbo"));

    play.hints().Bonus(true);  // x fills the row
    EXPECT_EQ(screen.Row(), u"$$********");
    EXPECT_FALSE(play.win().Win) << "not judged before the flips end";
    screen.Seconds(3.2f);
    EXPECT_EQ(play.RepButton[1]->image->picture, Letter("lettrevbx"));
    EXPECT_TRUE(play.win().Win) << "the full row is judged at the end of the slot's flip";
    // The screen was opened with one level done, so the win makes it 2.
    EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 2);
}

TEST(LetterHint, WithAnimationsAMovedLetterTurnsItsSlotSidewaysThenTheTargetOver) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 1, true);
    screen.Seconds(2);
    screen.SetLevel(u"sos", u"ssxabcdefghi");
    play.input().PressClav(0);
    play.input().PressClav(1);
    // Lets the two tapped letters arrive first, so that the hint's letter is the only one in
    // flight below.
    screen.Seconds(3.5f);
    play.hints().Bonus(true);
    EXPECT_EQ(screen.Row(), u"s_$*******");
    ASSERT_EQ(Flights(screen.engine()).size(), 1u);
    EXPECT_EQ(Flights(screen.engine())[0]->What, MovinOn::kHinted);
    EXPECT_FALSE(play.RepButton[1]->button->interactable);
    screen.Frames(3);
    // Only the width shrinks. The height stays at 1, which is what makes the turn a sideways one.
    EXPECT_LT(play.RepButton[1]->localScale.x, 1) << "turned over sideways";
    EXPECT_EQ(play.RepButton[1]->localScale.y, 1);
    screen.Seconds(1.6f);
    EXPECT_EQ(play.RepButton[1]->image->picture, Letter("lettreempty"));
    // The slot that gave up its s can be pressed again as soon as it shows empty, before the
    // target slot has turned.
    EXPECT_TRUE(play.RepButton[1]->button->interactable);
    screen.Seconds(1.6f);
    EXPECT_EQ(play.RepButton[2]->image->picture, Letter("lettrevbs"));
    // The row is s_s with the o still to come, so there is nothing to judge yet.
    EXPECT_FALSE(play.win().Win);
}

TEST(HintPrice, FortyFourStarsBuyAHintInTheEasyModeAndTheHeaderCountsDownToZero) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = 44;
    GamePlay& play = screen.Open(0, 1);
    screen.SetLevel(u"chat", u"xcyczhatbdef");
    play.hints().Bonus(false);
    EXPECT_EQ(screen.data().progress.GlobalStars, 0);
    // The counter writes its first step at launch, so the list starts at 43 and not at 44. From 43
    // down to 0 makes the 44 entries checked below.
    std::vector<std::string> shown{play.header().TextUp[0]->text->text};
    // One step every half second.
    for (int frame = 0; frame < 60 * 30 && shown.back() != "0"; ++frame) {
        screen.Frames(1);
        if (play.header().TextUp[0]->text->text != shown.back())
            shown.push_back(play.header().TextUp[0]->text->text);
    }
    ASSERT_EQ(shown.size(), 44u);
    for (int i = 0; i < 44; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], std::to_string(43 - i));
}

// A hint that completes the word: the win's payout starts counting while the price still counts
// down, and the header ends on the stars the player has.
TEST(HintPrice, AWinPaidWhileThePriceCountsDownEndsOnTheRightCount) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = 100;
    GamePlay& play = screen.Open(0, 1);
    screen.SetLevel(u"cat", u"xcyczhatbdef");
    play.input().PressClav(screen.KeyOf(u'c'));
    play.input().PressClav(screen.KeyOf(u'a'));
    // With c and a placed, the hint brings the t and wins. Its price leaves 100 - 44 = 56 stars,
    // so anything above 56 is the win's pay.
    play.hints().Bonus(false);
    ASSERT_TRUE(play.win().Win);
    // Long enough for both counts to end; until then the header may lag behind the real number of
    // stars.
    screen.Seconds(30);
    const int stars = screen.data().progress.GlobalStars;
    EXPECT_GT(stars, 56) << "the win paid its stars";
    EXPECT_EQ(play.header().TextUp[0]->text->text, std::to_string(stars));
}

TEST(HintPrice, AHintTakesNoMoreStarsThanThereAre) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = 10;
    GamePlay& play = screen.Open(0, 1);
    screen.SetLevel(u"chat", u"xcyczhatbdef");
    play.hints().Bonus(false);
    // The price of 44 is cut to the 10 stars there are, so the count stops at 0 and does not fall
    // to -34.
    EXPECT_EQ(screen.data().progress.GlobalStars, 0);
}

TEST(HintPrice, EachModeHasItsPriceForBothHints) {
    for (int mode : {1, 2}) {
        PuzzleScreen screen;
        screen.data().progress.GlobalStars = 200;
        GamePlay& play = screen.Open(mode, 1);
        screen.SetLevel(u"ab", u"abcdefghijkl");
        play.hints().Bonus(false);
        // The price comes from the game's data by mode, so the test holds when prices are changed
        // and does not pin the amounts themselves.
        EXPECT_EQ(screen.data().progress.GlobalStars,
                  200 - screen.data().BonusDown[static_cast<std::size_t>(mode)]);
    }
}

TEST(ZoomOutHint, AFullyZoomedOutPictureShowsTheFullMessageAndCostsNothing) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = 100;
    GamePlay& play = screen.Open(0, 1);
    // Scale 1 is as far out as the picture goes, so the paid request below has to be refused.
    play.LvlImg->localScale = {1, 1, 1};
    play.hints().LaunchDeZooM(false);
    screen.Frames(1);
    Message* message = OpenMessage(screen.engine());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "No room for this hint");
    EXPECT_EQ(screen.data().progress.GlobalStars, 100);
    EXPECT_FALSE(screen.data().DeZooMing);
}

TEST(ZoomOutHint, AZoomedPictureStepsOutAndThePriceIsTaken) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = 100;
    GamePlay& play = screen.Open(0, 1);
    play.LvlImg->localScale = {3, 3, 1};
    play.hints().LaunchDeZooM(false);
    EXPECT_TRUE(screen.data().DeZooMing);
    // The price, 100 - 44, is taken when the zoom-out starts, while the picture is still moving.
    EXPECT_EQ(screen.data().progress.GlobalStars, 56);
    screen.Seconds(5);
    EXPECT_FALSE(screen.data().DeZooMing);
    EXPECT_LT(play.LvlImg->localScale.x, 3);
    EXPECT_EQ(OpenMessage(screen.engine()), nullptr);

    // Zoomed in again, so that this request has room and is not refused; otherwise the unchanged
    // stars would say nothing about a free one.
    play.LvlImg->localScale = {3, 3, 1};
    play.hints().LaunchDeZooM(true);
    EXPECT_EQ(screen.data().progress.GlobalStars, 56) << "a free zoom-out costs nothing";
}

TEST(HeadStart, TheFirstLevelOfAModeGivesTwoLettersInEnglishAndHidesTheHintButton) {
    PuzzleScreen screen;
    screen.data().progress.GlobalStars = 100;
    GamePlay& play = screen.Open(0, 0);  // "cat"
    EXPECT_EQ(screen.Row(), u"$$_*******");
    // Each given letter uses up a key, just as a hint asked for by the player does.
    EXPECT_EQ(Count(screen.Keys(), u'$'), 2);
    EXPECT_EQ(play.RepButton[1]->image->picture, Letter("lettrevba"));
    EXPECT_FALSE(play.hints().BtnInd->activeSelf());
    EXPECT_EQ(screen.data().progress.GlobalStars, 100) << "given, not sold";

    // Started again, the level keeps its given letters and gets no more.
    screen.Close();
    screen.Open(0, 0);
    EXPECT_EQ(screen.Row(), u"$$_*******");
    EXPECT_EQ(Count(screen.Keys(), u'$'), 2);

    screen.Close();
    GamePlay& later = screen.Open(0, 1);
    EXPECT_TRUE(later.hints().BtnInd->activeSelf()) << "later levels show the hint button";
    // The button shows the price of the easy mode, the same 44 that the paid hints above take.
    EXPECT_EQ(later.hints().HintPrice->text->text, "44");
}

TEST(HeadStart, GivesThreeLettersInFrenchAndNotAgainAfterARestart) {
    PuzzleScreen screen("fr");
    screen.Open(0, 0);  // "chat"
    EXPECT_EQ(screen.Row(), u"$$$_******");
    screen.session().session().GoToBackground();
    screen.Frames(1);
    screen.session().Restart();
    screen.Open(0, 0);
    EXPECT_EQ(screen.Row(), u"$$$_******");
    // A second head start would also give the t and use up a fourth key.
    EXPECT_EQ(Count(screen.Keys(), u'$'), 3);
}

TEST(HeadStart, AFirstLevelNoLongerThanTheHeadStartIsSolvedByIt) {
    for (bool animations : {false, true}) {
        PuzzleScreen screen;
        GamePlay& play = screen.Open(0, 1, animations);
        screen.Seconds(2);
        // The screen was opened on the second level, which gets no head start. The short word is
        // set and the count of done levels put back to 0 by hand, so the call below treats this
        // board as a first level. English gives two letters, which is the whole of ox.
        screen.SetLevel(u"ox", u"abcdefghijox");
        screen.data().progress.TotalLevelDone[0] = 0;
        play.hints().BtnIndManager();
        screen.Seconds(4);
        EXPECT_TRUE(play.win().Win) << "animations " << animations;
        EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 1);
        // Once the two letters have filled the row, nothing may ask for a further hint, as that
        // would bring up the full-row message.
        EXPECT_EQ(OpenMessage(screen.engine()), nullptr) << "no full-row message over the win";
    }
}

TEST(HeadStart, TheSpecialLayoutsHintButtonIsHiddenWithIt) {
    PuzzleScreen screen;
    // Mode 3 is the one with the special layout. Its hint button is a second one beside the usual
    // BtnInd, so the first level has to hide both.
    GamePlay& play = screen.Open(3, 0);
    screen.Frames(1);
    EXPECT_FALSE(play.hints().SpeBtnInd->activeSelf());
    EXPECT_FALSE(play.hints().BtnInd->activeSelf());
    screen.Close();
    GamePlay& later = screen.Open(3, 1);
    EXPECT_TRUE(later.hints().SpeBtnInd->activeInHierarchy()) << "the bottom bar's button, in the zoom rules";
}

}  // namespace
}  // namespace quorp
