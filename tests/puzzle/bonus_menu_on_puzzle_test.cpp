// The bonus menu over the real puzzle screen: its labels, the offers it greys or relabels, what
// each choice buys, when the hint button opens nothing, the first opening's save, its tutorial
// mode and its desktop keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/ads/ad_manager.h"
#include "game/screens/bonus_menu/bonus_menu.h"
#include "game/screens/message/message.h"
#include "game/screens/puzzle/imagelevel.h"
#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;

// The picture an offer wears when it cannot be chosen; Greyed compares against it.
constexpr const char* kGreyFace = "streamingAssetsPath/Ui/ButtonGrey";

// A menu that has been closed can still be found by its tag until the engine removes it. Treating
// a pending one as null lets the tests check right after a choice that the menu is gone.
Bonus* Menu(PuzzleScreen& screen) {
    Element* menu = screen.engine().FindWithTag("Hints");
    return menu && !menu->destroyPending() ? menu->GetComponent<Bonus>() : nullptr;
}

// A real tap on the puzzle's hint button; returns the menu it opened, if any.
Bonus* TapHintButton(PuzzleScreen& screen) {
    // The result is null when the button opens nothing, so callers use it directly only where the
    // level, the stars and the state of the board guarantee a menu.
    screen.Tap(*screen.play().hints().BtnInd);
    screen.Frames(1);
    return Menu(screen);
}

// A real tap on one of the menu's buttons.
void Choose(PuzzleScreen& screen, const Element* button) {
    // A choice that closes the menu also ends the life of its buttons. Open the menu again for a
    // fresh pointer before the next choice instead of keeping the old Bonus.
    screen.Tap(*button);
    screen.Frames(1);
}

// Both signs are needed: a button that refuses taps and the grey picture.
// EXPECT_FALSE(Greyed(...)) therefore passes as soon as one of them is missing, which is why some
// tests also check interactable on its own.
bool Greyed(const Element* offer) {
    return !offer->button->interactable && offer->image->picture == kGreyFace;
}

// Unlike Menu, this does not leave out a dialog that is already being destroyed.
Message* OpenMessage(PuzzleScreen& screen) {
    Element* dialog = screen.engine().FindWithTag("Message");
    return dialog ? dialog->GetComponent<Message>() : nullptr;
}

// A $ in the row marks a slot filled by a hint, so letters typed by the player are not counted.
int HintLetters(const std::u16string& row) {
    return static_cast<int>(std::count(row.begin(), row.end(), u'$'));
}

// Reads the scale on display, not the saved ActualZoom. One axis is enough because ZoomThePicture
// gives x and y the same value.
float Zoom(PuzzleScreen& screen) {
    return screen.play().LvlImg->localScale.x;
}

// The test pack has no pictures: once the level's fetch has failed, the stand-in picture is given
// the zoom a picture would have, which the Imagelevel keeps and writes out.
void ZoomThePicture(PuzzleScreen& screen, float zoom) {
    // Setting the scale before the failed fetch has been dealt with could see it overwritten.
    // ImgScale and localScale must agree, as the first is the component's own value and the second
    // is what Zoom reads.
    screen.Frames(5);
    screen.play().LvlImg->GetComponent<Imagelevel>()->ImgScale = {zoom, zoom};
    screen.play().LvlImg->localScale = {zoom, zoom, 1};
}

GamePlay& OpenLevel(PuzzleScreen& screen, int mode, int level) {
    GamePlay& play = screen.Open(mode, level);
    // The zoom is read from the progress after the level has opened, so a test that wants a given
    // zoom sets ActualZoom before calling this.
    ZoomThePicture(screen, screen.data().progress.ActualZoom);
    return play;
}

// The second level of the easy mode ("summer"): the hint button shows and no letter is given.
GamePlay& OpenSecondLevel(PuzzleScreen& screen, int stars) {
    screen.data().progress.GlobalStars = stars;
    return OpenLevel(screen, 0, 1);
}

// The easy mode charges 44 and mode 2 charges 50. With 200 stars both are affordable, so the price
// labels are not replaced by the one for too few stars. Level index 1 is used because a mode's
// first level hides the hint button.
TEST(BonusMenu, OpensWithItsLabelsAndThePriceOfTheMode) {
    struct Case {
        int mode;
        std::string letter, zoom;
    };
    for (const Case& c : {Case{0, "A letter: 44 stars", "Zoom out: 44 stars"},
                          Case{2, "A letter: 50 stars", "Zoom out: 50 stars"}}) {
        PuzzleScreen screen;
        screen.data().progress.GlobalStars = 200;
        OpenLevel(screen, c.mode, 1);
        Bonus* menu = TapHintButton(screen);
        ASSERT_NE(menu, nullptr) << "mode " << c.mode;
        EXPECT_EQ(menu->Head->text->text, "Need a hint?");
        EXPECT_EQ(menu->StarText->text->text, c.letter);
        EXPECT_EQ(menu->DezoomText->text->text, c.zoom);
        EXPECT_EQ(menu->back->text->text, "Back");
        EXPECT_EQ(menu->ActualStars, 200);
        EXPECT_FALSE(menu->Tuto);
        EXPECT_FALSE(menu->NextTuto);
        EXPECT_TRUE(menu->BtnInd->button->interactable);
        EXPECT_TRUE(menu->BtnZoom->button->interactable);
        EXPECT_TRUE(menu->BackBtn->activeInHierarchy());
    }
}

// 60 stars less the price of 44 leave 16, and the letter goes into the first empty slot.
TEST(BonusMenu, ALetterForStarsIsChargedAndTheBackButtonBuysNothing) {
    PuzzleScreen screen;
    OpenSecondLevel(screen, 60);
    Choose(screen, TapHintButton(screen)->BtnInd);
    EXPECT_EQ(Menu(screen), nullptr) << "a choice closes the menu";
    EXPECT_EQ(screen.data().progress.GlobalStars, 16);
    EXPECT_EQ(screen.Row().substr(0, 6), u"$_____");

    // 16 stars no longer pay for a hint, yet the menu must still open and close without changing
    // the stars or the row.
    Choose(screen, TapHintButton(screen)->BackBtn);
    EXPECT_EQ(Menu(screen), nullptr);
    EXPECT_EQ(screen.data().progress.GlobalStars, 16);
    EXPECT_EQ(HintLetters(screen.Row()), 1);
}

TEST(BonusMenu, AZoomOutForStarsIsChargedAndZoomsOneStep) {
    PuzzleScreen screen;
    OpenSecondLevel(screen, 50);
    const float before = Zoom(screen);
    // A scale of 1 is the fully zoomed-out picture, so there must be room for a step or the
    // comparison below would prove nothing.
    ASSERT_GT(before, 1);
    Choose(screen, TapHintButton(screen)->BtnZoom);
    // 50 less 44 leaves 6. This is checked before the wait, so the price must be taken when the
    // offer is chosen and not when the zoom-out ends.
    EXPECT_EQ(screen.data().progress.GlobalStars, 6);
    screen.Seconds(3);
    EXPECT_LT(Zoom(screen), before);
    EXPECT_EQ(HintLetters(screen.Row()), 0);
}

// 43 is one star short of the price, the closest case that must be refused.
TEST(BonusMenu, TooFewStarsShowNothingAndBuyNothing) {
    PuzzleScreen screen;
    OpenSecondLevel(screen, 43);
    const std::u16string row = screen.Row();
    const float zoom = Zoom(screen);
    Bonus* menu = TapHintButton(screen);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->StarText->text->text, "Not enough stars");
    // The zoom-out keeps its label; both offers for stars can still be chosen.
    EXPECT_EQ(menu->DezoomText->text->text, "Zoom out: 44 stars");
    EXPECT_TRUE(menu->BtnInd->button->interactable);
    Choose(screen, menu->BtnInd);
    EXPECT_EQ(Menu(screen), nullptr);
    Choose(screen, TapHintButton(screen)->BtnZoom);
    EXPECT_EQ(Menu(screen), nullptr);
    // Gives a zoom-out started by mistake the time to show. The zoom is then compared exactly,
    // since nothing may have touched it.
    screen.Seconds(3);
    EXPECT_EQ(screen.data().progress.GlobalStars, 43);
    EXPECT_EQ(screen.Row(), row);
    EXPECT_EQ(Zoom(screen), zoom);
    EXPECT_EQ(OpenMessage(screen), nullptr);
}

// This is the first opening of the menu on this screen, and it finds no video loaded. Only the two
// video offers depend on that; the offers for stars stay open.
TEST(BonusMenu, WithoutAVideoBothVideoOffersAreGreyedAndSayNoVideo) {
    PuzzleScreen screen;
    OpenSecondLevel(screen, 100);
    Bonus* menu = TapHintButton(screen);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->VideoAvailability);
    EXPECT_TRUE(Greyed(menu->RewardBtn));
    EXPECT_TRUE(Greyed(menu->rewardedZoom));
    EXPECT_EQ(menu->VidText->text->text, "No video now");
    EXPECT_EQ(menu->Rewarddezoomtext->text->text, "No video now");
    EXPECT_FALSE(Greyed(menu->BtnInd));
    EXPECT_FALSE(Greyed(menu->BtnZoom));
    // A greyed offer takes the tap and does nothing with it.
    Choose(screen, menu->RewardBtn);
    EXPECT_NE(Menu(screen), nullptr);
}

// The first opening starts a load that takes one second, too late for its own labels. The second
// opening, after the wait, finds the video ready.
TEST(BonusMenu, AVideoLoadedSinceAnEarlierOpeningIsOffered) {
    PuzzleScreen screen;
    screen.session().session().ads().SetLatency(1);
    OpenSecondLevel(screen, 100);
    Choose(screen, TapHintButton(screen)->BackBtn);  // asks the ad client for a video
    screen.Seconds(1);
    Bonus* menu = TapHintButton(screen);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->VideoAvailability);
    EXPECT_TRUE(menu->RewardBtn->button->interactable);
    EXPECT_TRUE(menu->rewardedZoom->button->interactable);
    EXPECT_EQ(menu->VidText->text->text, "Video: free letter");
    EXPECT_EQ(menu->Rewarddezoomtext->text->text, "Video: free zoom-out");
    // The video comes with the advertising: for now the offer closes the menu and gives nothing.
    Choose(screen, menu->RewardBtn);
    // The stars and the row are checked as well as the closing, so an offer that charged or paid
    // out would be noticed.
    EXPECT_EQ(Menu(screen), nullptr);
    EXPECT_EQ(HintLetters(screen.Row()), 0);
    EXPECT_EQ(screen.data().progress.GlobalStars, 100);
}

TEST(BonusMenu, AFailedVideoLoadIsAskedAgainAtTheNextOpening) {
    PuzzleScreen screen;
    ScriptedAdClient& ads = screen.session().session().ads();
    OpenSecondLevel(screen, 100);
    ads.SetLatency(1);
    ads.FailNextLoads(1);
    // Counted after the level has opened, so requests made by the opening itself do not enter the
    // sum.
    const std::size_t before = ads.requests().size();
    // This is the request that fails. The next opening of the menu makes the second one, which
    // succeeds because only one failure was scripted.
    screen.data().ads.RequestRewardBasededVideo();
    screen.Seconds(1);
    screen.Frames(1);
    Bonus* menu = TapHintButton(screen);
    EXPECT_FALSE(menu->VideoAvailability) << "the load failed; a new one starts";
    Choose(screen, menu->BackBtn);
    screen.Seconds(1);
    EXPECT_TRUE(TapHintButton(screen)->VideoAvailability);
    // Exactly two more requests: the failed one and its replacement. The last opening found a
    // loaded video and asked for nothing.
    ASSERT_EQ(ads.requests().size(), before + 2);
    EXPECT_EQ(ads.requests()[before + 1].format, AdFormat::Rewarded);
}

TEST(BonusMenu, AFullRowGreysTheLetterVideoAndTheLetterForStarsChargesNothing) {
    PuzzleScreen screen;
    screen.session().session().ads().SetLatency(0);
    OpenSecondLevel(screen, 100);
    // Even with no latency the video is asked for by one opening and offered by the next, so the
    // menu is opened and closed once first. Without a loaded video the letter offer would be grey
    // for the wrong reason.
    Choose(screen, TapHintButton(screen)->BackBtn);
    screen.Frames(1);
    // Six wrong letters fill the row without a judgement.
    const std::u16string full = u"xxxxxx****";
    // Six letters fill the slots of "summer" and the four stars stand for the slots beyond the
    // answer.
    screen.data().progress.RepTab[0] = full;
    Bonus* menu = TapHintButton(screen);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->VideoAvailability);
    EXPECT_TRUE(Greyed(menu->RewardBtn));
    EXPECT_EQ(menu->VidText->text->text, "No video now");
    EXPECT_FALSE(Greyed(menu->rewardedZoom)) << "the zoom-out video stays offered";
    EXPECT_EQ(menu->Rewarddezoomtext->text->text, "Video: free zoom-out");

    // The letter for stars is not greyed by a full row. It is refused only once chosen, with a
    // message, and the 100 stars must stay.
    Choose(screen, menu->BtnInd);
    Message* message = OpenMessage(screen);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "No room for this hint");
    EXPECT_EQ(screen.data().progress.GlobalStars, 100);
    EXPECT_EQ(screen.data().progress.RepTab[0], full);
    // The message has to be closed first, or it would lie over the hint button that is tapped
    // next.
    Choose(screen, message->BkButton);

    // The zoom-out video closes the menu without a video.
    Choose(screen, TapHintButton(screen)->rewardedZoom);
    EXPECT_EQ(Menu(screen), nullptr);
    EXPECT_TRUE(screen.session().session().ads().shows().empty());
}

TEST(BonusMenu, APictureFullyZoomedOutGreysBothZoomOuts) {
    PuzzleScreen screen;
    screen.session().session().ads().SetLatency(0);
    // Must come before OpenSecondLevel, which passes this value on to the picture. At 1 there is
    // no step left and CheckDezoom returns false.
    screen.data().progress.ActualZoom = 1;
    OpenSecondLevel(screen, 100);
    Choose(screen, TapHintButton(screen)->BackBtn);
    screen.Frames(1);
    ASSERT_FALSE(screen.play().LvlImg->GetComponent<Imagelevel>()->CheckDezoom());
    Bonus* menu = TapHintButton(screen);
    ASSERT_NE(menu, nullptr);
    // With a video at hand, only the zoom can be the reason for the grey rewardedZoom; the letter
    // video beside it stays open.
    ASSERT_TRUE(menu->VideoAvailability);
    EXPECT_TRUE(Greyed(menu->BtnZoom));
    EXPECT_TRUE(Greyed(menu->rewardedZoom));
    EXPECT_FALSE(Greyed(menu->BtnInd));
    EXPECT_FALSE(Greyed(menu->RewardBtn));
    Choose(screen, menu->BtnZoom);
    EXPECT_NE(Menu(screen), nullptr) << "a greyed zoom-out cannot be chosen";
    EXPECT_EQ(screen.data().progress.GlobalStars, 100);
}

TEST(BonusMenu, TheHintButtonOpensNothingDuringAZoomOutOrAfterTheAnswerIsFound) {
    PuzzleScreen screen;
    OpenSecondLevel(screen, 100);
    Choose(screen, TapHintButton(screen)->BtnZoom);
    // Confirms that the zoom-out is still running one frame after the choice, otherwise the next
    // line would test an idle screen.
    ASSERT_TRUE(screen.data().DeZooMing);
    EXPECT_EQ(TapHintButton(screen), nullptr) << "while the zoom-out runs";
    screen.Seconds(3);
    ASSERT_FALSE(screen.data().DeZooMing);

    // Each letter's key is looked up just before its press, so that the two m's of "summer" are
    // taken from two different keys.
    for (char16_t c : screen.data().ActualWord) screen.play().input().PressClav(screen.KeyOf(c));
    ASSERT_TRUE(screen.play().LockTouch);
    EXPECT_EQ(TapHintButton(screen), nullptr) << "after the answer is found";
}

TEST(BonusMenu, OnlyTheFirstOpeningEverSaves) {
    PuzzleScreen screen;
    OpenSecondLevel(screen, 100);
    ASSERT_FALSE(screen.data().progress.TutoStep[1]);
    // With the file gone, its existence after the next step tells whether that step saved.
    // TutoStep[1] records that the menu has been opened once.
    std::filesystem::remove(screen.session().SavePath());
    Choose(screen, TapHintButton(screen)->BackBtn);
    EXPECT_TRUE(screen.data().progress.TutoStep[1]);
    EXPECT_TRUE(std::filesystem::exists(screen.session().SavePath()));

    // The same removal before the second opening: this time the file must not come back, as the
    // flag is already set.
    std::filesystem::remove(screen.session().SavePath());
    Choose(screen, TapHintButton(screen)->BackBtn);
    EXPECT_FALSE(std::filesystem::exists(screen.session().SavePath()));
    screen.session().Restart();
    EXPECT_TRUE(screen.data().progress.TutoStep[1]) << "the opening was saved";
}

// The sixth level of the easy mode ("lion") on a new player's progress: the tutorial's level.
GamePlay& OpenTutorial(PuzzleScreen& screen) {
    // The stars are set to a known amount so that the tests can tell a free hint from a paid one.
    // Launchtuto is a level index counted from 0.
    screen.data().progress.GlobalStars = 100;
    return OpenLevel(screen, 0, screen.data().Launchtuto);
}

// The tutorial hides the back button and both video offers instead of greying them, and the two
// that remain show no price. With three letters of "lion" given, one slot is left.
TEST(BonusMenu, TheTutorialOffersOnlyTheTwoFreeHints) {
    PuzzleScreen screen;
    screen.session().session().ads().SetLatency(0);
    OpenTutorial(screen);
    ASSERT_EQ(screen.Row().substr(0, 4), u"$$$_");
    Bonus* menu = TapHintButton(screen);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Tuto);
    EXPECT_FALSE(menu->BackBtn->activeInHierarchy());
    EXPECT_FALSE(menu->RewardBtn->activeInHierarchy());
    EXPECT_FALSE(menu->rewardedZoom->activeInHierarchy());
    EXPECT_TRUE(menu->BtnInd->activeInHierarchy());
    EXPECT_TRUE(menu->BtnZoom->activeInHierarchy());
    EXPECT_EQ(menu->StarText->text->text, "Free letter");
    EXPECT_EQ(menu->DezoomText->text->text, "Free zoom-out");

    // With the back button hidden, Escape would be the only other way to leave without taking a
    // hint.
    screen.engine().PostKey({KeyPress::Kind::Escape, 0});
    screen.Frames(1);
    EXPECT_NE(Menu(screen), nullptr) << "Escape is no way out of the tutorial";
}

// The free letter fills the last slot, so the row is judged and won at once. By the time Choose
// returns the board has been reset, which is why the row shows stars and not four hint marks.
TEST(BonusMenu, TheTutorialsFreeLetterCompletesTheWordAndTheWinFollows) {
    PuzzleScreen screen;
    OpenTutorial(screen);
    Choose(screen, TapHintButton(screen)->BtnInd);
    EXPECT_EQ(screen.Row().substr(0, 4), u"****") << "the board starts afresh after the win";
    EXPECT_TRUE(screen.play().win().Win);
    EXPECT_EQ(screen.data().progress.TotalLevelDone[0], 6);
    EXPECT_TRUE(screen.data().progress.TutoStep[0]);
    // 100 stars plus 5 for the win. Had the letter been charged at 44, the total would be 61.
    EXPECT_EQ(screen.data().progress.GlobalStars, 105)
        << "the letter was free; the win is paid with its judgement";
    EXPECT_EQ(screen.engine().FindWithTag("Hand"), nullptr);
}

// A zoom-out fills no slot, so there is no judgement, no win and no pay: the stars stay at 100.
// The tutorial step still counts as done and the hand goes away, as it does after the free letter.
TEST(BonusMenu, TheTutorialsFreeZoomOutLeavesTheLastSlotEmpty) {
    PuzzleScreen screen;
    OpenTutorial(screen);
    const float zoom = Zoom(screen);
    Choose(screen, TapHintButton(screen)->BtnZoom);
    screen.Seconds(3);
    EXPECT_LT(Zoom(screen), zoom);
    EXPECT_EQ(screen.Row().substr(0, 4), u"$$$_");
    EXPECT_EQ(screen.data().progress.GlobalStars, 100);
    EXPECT_TRUE(screen.data().progress.TutoStep[0]);
    EXPECT_FALSE(screen.play().win().Win);
    EXPECT_EQ(screen.engine().FindWithTag("Hand"), nullptr);
}

TEST(BonusMenu, EscapeClosesTheMenuAndHOpensItUnlessAKeyHoldsAnH) {
    PuzzleScreen screen;
    OpenSecondLevel(screen, 100);
    // "summer": no key needs an H.
    screen.SetKeys(u"summerabcdfg");
    screen.engine().PostKey({KeyPress::Kind::Character, U'h'});
    screen.Frames(1);
    ASSERT_NE(Menu(screen), nullptr);
    screen.engine().PostKey({KeyPress::Kind::Escape, 0});
    screen.Frames(1);
    EXPECT_EQ(Menu(screen), nullptr);

    // A key holding an H takes the typed H.
    screen.SetKeys(u"summerhbcdfg");
    // Typed as a capital on purpose: the key holds a small h, and a small h must land in the first
    // slot.
    screen.engine().PostKey({KeyPress::Kind::Character, U'H'});
    screen.Frames(1);
    EXPECT_EQ(Menu(screen), nullptr);
    EXPECT_EQ(screen.Row()[0], u'h');

    // Not while the hint button is hidden (a mode's first level).
    screen.Close();
    screen.Open(0, 0);
    screen.engine().PostKey({KeyPress::Kind::Character, U'h'});
    screen.Frames(1);
    EXPECT_EQ(Menu(screen), nullptr);
}

TEST(BonusMenu, DuringTheTutorialATypedHOpensTheMenuThoughAKeyHoldsAnH) {
    PuzzleScreen screen;
    OpenTutorial(screen);
    // The tutorial locks the keys: the one holding the H cannot take it.
    std::u16string keys = screen.Keys();
    // Skips spent keys, marked $, and the n that "lion" still needs, so the h replaces only a
    // filler and the level can still be solved.
    const std::size_t filler = keys.find_first_not_of(u"$n");
    ASSERT_NE(filler, std::u16string::npos);
    keys[filler] = u'h';
    screen.SetKeys(keys);
    screen.engine().PostKey({KeyPress::Kind::Character, U'h'});
    screen.Frames(1);
    ASSERT_NE(Menu(screen), nullptr);
    EXPECT_TRUE(Menu(screen)->Tuto);
    // The row and the key are both unchanged, which shows that the typed h went to the menu alone.
    EXPECT_EQ(screen.Row().substr(0, 4), u"$$$_");
    EXPECT_EQ(screen.Keys()[filler], u'h');
}

}  // namespace
}  // namespace quorp
