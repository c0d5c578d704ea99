// Letter input: keys fill the first empty slot, slots give their letter back to its own key, and
// with animations on the letters fly and the pictures flip before the row is judged.
#include <gtest/gtest.h>

#include "game/screens/flying_letter/movin_on.h"
#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;

int Flights(const Engine& engine) {
    int count = 0;
    for (Element* screen : engine.screens()) count += screen->templateName == "FlyingLetter";
    return count;
}

TEST(LetterInput, SlotsFillFromTheLeftAndLettersGoBackToTheirOwnKey) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 1);  // "summer": two keys show m
    screen.SetKeys(u"mumserabcdfg");
    for (int key : {0, 1, 2, 3, 4}) play.input().PressClav(key);  // m u m s e
    EXPECT_EQ(screen.Row(), u"mumse_****");
    EXPECT_EQ(screen.Keys(), u"_____rabcdfg");

    play.input().PressRep(2);  // the m of key 2, not the first m key
    EXPECT_EQ(screen.Keys(), u"__m__rabcdfg");
    EXPECT_EQ(play.ClavButton[2]->image->picture, "streamingAssetsPath/Letters/lettrem");
    EXPECT_EQ(play.RepButton[2]->image->picture, "streamingAssetsPath/Letters/EmptyRep");
    play.input().PressClav(5);  // r goes to the hole at slot 2
    EXPECT_EQ(screen.Row(), u"murse_****");
    EXPECT_EQ(screen.Links(), (std::vector<int>{0, 1, 5, 3, 4, 99, 99, 99, 99, 99}));
    EXPECT_EQ(play.RepButton[2]->image->picture, "streamingAssetsPath/Letters/lettrebr");
}

TEST(LetterInput, IgnoresTapsThatDoNotFitTheBoard) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 0);  // "cat"
    screen.SetLevel(u"cat", u"xyzcatbdefgh");
    play.input().PressRep(0);  // empty slot
    play.input().PressClav(0);
    play.input().PressClav(0);  // emptied key
    EXPECT_EQ(screen.Row(), u"x__*******");
    screen.data().progress.RepTab[0][1] = u'$';  // revealed by a hint
    screen.data().progress.ClavTab[0][4] = u'$';
    play.input().PressRep(1);
    play.input().PressClav(4);
    play.input().PressClav(1);  // y to slot 2: the row is full and wrong
    const std::u16string full = screen.Row();
    play.input().PressClav(2);
    EXPECT_EQ(screen.Row(), full) << "a full row takes no more letters";
    EXPECT_EQ(full, u"x$y*******");
}

TEST(LetterInput, TwoQuickTapsBothFlyTheSecondToTheNextSlot) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 1, true);
    screen.Seconds(2);  // the fade-in
    screen.SetKeys(u"mumserabcdfg");
    screen.Tap(*play.ClavButton[3]);
    screen.Tap(*play.ClavButton[1]);
    // Both taps are handled in this one frame. The first claims slot 0 at once, so the second
    // already finds slot 1 as the next empty one although no letter has landed.
    screen.Frames(1);
    EXPECT_EQ(screen.Row(), u"su____****");
    EXPECT_EQ(Flights(screen.engine()), 2);
    // A key that sent a letter and a slot that awaits one take no taps until their flips are over.
    EXPECT_FALSE(play.ClavButton[3]->button->interactable);
    EXPECT_FALSE(play.RepButton[1]->button->interactable);
    // The pictures catch up when the flips end: the key turns empty, then the slot shows the letter.
    EXPECT_EQ(play.RepButton[1]->image->picture, "streamingAssetsPath/Letters/lettreempty");
    screen.Seconds(1.6f);
    EXPECT_EQ(play.ClavButton[1]->image->picture, "streamingAssetsPath/Letters/EmptyClav");
    EXPECT_EQ(Flights(screen.engine()), 0) << "letters go after a second";
    // About 3.2 s after the taps both flips are done, one after the other, and the buttons work
    // again.
    screen.Seconds(1.6f);
    EXPECT_EQ(play.RepButton[1]->image->picture, "streamingAssetsPath/Letters/lettrebu");
    EXPECT_TRUE(play.RepButton[1]->button->interactable);
    EXPECT_TRUE(play.ClavButton[1]->button->interactable);
    // The flip must leave the slot at its normal size.
    EXPECT_EQ(play.RepButton[1]->localScale, (Vec3{1, 1, 1}));
}

TEST(LetterInput, TheFlyingLetterGoesFromTheKeyToTheSlot) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 1, true);
    play.input().PressClav(0);
    Element* flight = nullptr;
    for (Element* s : screen.engine().screens())
        if (s->templateName == "FlyingLetter") flight = s;
    ASSERT_NE(flight, nullptr);
    Element& letter = flight->child(0).child(0);
    MovinOn* mover = letter.GetComponent<MovinOn>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->What, MovinOn::kPlaced);
    EXPECT_TRUE(letter.collider);
    // The frame that draws it first shows it on its key, not at the screen's centre.
    const Vec2 start = play.ClavButton[0]->worldPosition();
    EXPECT_NEAR(letter.worldPosition().x, start.x, 0.5);
    EXPECT_NEAR(letter.worldPosition().y, start.y, 0.5);
    screen.Frames(1);
    const Vec2 end = play.RepButton[0]->worldPosition();
    screen.Seconds(0.9f);
    EXPECT_NEAR(letter.worldPosition().x, end.x, 20);
    EXPECT_NEAR(letter.worldPosition().y, end.y, 20);
}

TEST(LetterInput, WithAnimationsOnTheCheckWaitsForTheLastFlip) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 0, true);  // "cat"
    screen.Seconds(3.5f);                      // the first level's given letters land
    screen.SetLevel(u"cat", u"catbdefghijk");
    for (int key : {0, 1, 2}) play.input().PressClav(key);
    screen.Frames(1);
    EXPECT_FALSE(play.win().Win);
    EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 0);
    screen.Seconds(2.8f);  // key flip, then slot flip: about 3 s
    EXPECT_FALSE(play.win().Win);
    screen.Seconds(0.4f);
    EXPECT_TRUE(play.win().Win);
    EXPECT_TRUE(play.LockTouch);
    EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 1);
}

TEST(LetterInput, WithAnimationsOffTheLastLetterChecksAtOnce) {
    PuzzleScreen screen;
    GamePlay& play = screen.Open(0, 0);
    screen.SetLevel(u"cat", u"catbdefghijk");
    for (int key : {0, 1, 2}) play.input().PressClav(key);
    EXPECT_TRUE(play.win().Win);
    EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 1);
    EXPECT_EQ(screen.Row(), u"**********") << "a solved level leaves a fresh board";
}

TEST(LetterInput, TypingTapsTheKeysAndBackspaceTakesBackTheLastLetter) {
    PuzzleScreen screen("fr");
    GamePlay& play = screen.Open(0, 1);  // "été"
    screen.SetKeys(u"\u00e9t\u00e9abcdfghij");
    screen.engine().PostKey({KeyPress::Kind::Character, U'E'});
    screen.engine().PostKey({KeyPress::Kind::Character, U't'});
    screen.Frames(1);
    EXPECT_EQ(screen.Row(), u"\u00e9t_*******");
    screen.engine().PostKey({KeyPress::Kind::Backspace, 0});
    screen.Frames(1);
    EXPECT_EQ(screen.Row(), u"\u00e9__*******");
    EXPECT_EQ(screen.Keys(), u"_t\u00e9abcdfghij");
    screen.engine().PostKey({KeyPress::Kind::Character, U't'});
    screen.engine().PostKey({KeyPress::Kind::Character, U'e'});
    screen.Frames(1);
    EXPECT_TRUE(play.win().Win) << "typed on a plain keyboard";
}

TEST(LetterInput, InputBeforeTheScreenHasStartedIsIgnored) {
    PuzzleScreen screen;
    screen.data().ActualSlot = 0;
    Element& opened = screen.engine().Instantiate("Puzzle");
    GamePlay& play = *opened.GetComponent<GamePlay>();
    const std::u16string row = screen.Row();
    play.input().PressClav(0);
    play.input().PressRep(0);
    EXPECT_FALSE(play.OnKey({KeyPress::Kind::Character, U'c'}));
    play.OnApplicationPause(true);
    EXPECT_EQ(screen.Row(), row);
    screen.Frames(1);
    EXPECT_EQ(screen.data().ActualWord, u"cat") << "the level starts as usual";
}

}  // namespace
}  // namespace quorp
