// The bonus menu over a stand-in puzzle screen: the offers it greys or relabels, what each choice
// asks of the puzzle, its tutorial modes and its Escape key.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/ads/ad_manager.h"
#include "game/screens/bonus_menu/bonus_menu.h"
#include "game/screens/puzzle/imagelevel.h"
#include "tests/puzzle/puzzle_session.h"

namespace quorp {
namespace {

using testing::HintGiverStandIn;
using testing::PuzzleSession;

// Drives the bonus menu with taps and key presses over a puzzle screen whose hint giver keeps a
// list of what it was asked for. The fixture opens the puzzle once, and a call of Open puts a new
// menu on top, its texts, stars and price filled in before its first frame. A test reads the
// offers, taps one, then looks in three places: whether the menu is still there, the puzzle's
// lists, and the ad client's requests and shows. Puzzle, picture and ad client outlive a menu, so
// what one opening leaves behind is met by the next.
constexpr const char* kGreyFace = "streamingAssetsPath/Ui/ButtonGrey";

class BonusMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session.Start();
        session.data().progress.OptionAnim = false;
        session.Open("HintsPuzzle");
        session.Frames(5);  // the level picture's fetch has failed: the test pack has none
        puzzle = session.engine().FindWithTag("GamePlay")->GetComponent<HintGiverStandIn>();
        picture = session.engine().FindWithTag("ImgLvl");
        // Has to come after the failed fetch, which puts up a card at scale 1: a zoom set earlier
        // would be lost and both zoom-out offers would be grey. At 2.5 there is room to zoom out.
        SetZoom(2.5f);
    }
    // The level picture keeps its scale in its Imagelevel, which writes it out.
    void SetZoom(float zoom) {
        picture->GetComponent<Imagelevel>()->ImgScale = {zoom, zoom};
        picture->localScale = {zoom, zoom, 1};
    }

    // Opens the menu as the puzzle's opener fills it: 100 stars, price 44, unless `fill` says more.
    Bonus& Open(const std::function<void(Bonus&)>& fill = {}) {
        Bonus& menu = *session.Open("BonusMenu").GetComponent<Bonus>();
        menu.Star->text->text = "A letter: 44 stars";
        menu.Vids->text->text = "Video: free letter";
        menu.Btndezoom = "Zoom out: 44 stars";
        menu.Rewarddezoom = "Video: free zoom-out";
        menu.NoVids = "No video now";
        menu.Nobonus = "Not enough stars";
        menu.ActualStars = 100;
        menu.BonusCost = 44;
        menu.hints = puzzle->Hints();
        // Runs after the defaults and before the first frame, so an override such as 43 stars is
        // in place when the menu works out its offers.
        if (fill) fill(menu);
        session.Frames(1);
        // The reference is good for this opening only. Once a choice closes the menu, a test has
        // to call Open again.
        return menu;
    }
    // A video asked for by one opening is loaded for the next.
    void LoadAVideo() {
        session.session().ads().SetLatency(0);
        // The opening itself asks for the video; the back button then closes the menu without
        // asking the puzzle for a hint.
        Tap(*Open().BackBtn);
        session.Frames(1);
    }
    // The tap is posted to the engine at the button's place on the screen, and the frame after it
    // lets the menu react, so a check can follow at once.
    void Tap(const Element& button) {
        session.engine().PostTap(button.worldPosition());
        session.Frames(1);
    }
    void Key(KeyPress::Kind kind) {
        session.engine().PostKey({kind, 0});
        session.Frames(1);
    }
    // Looks the menu up by its tag on each call instead of keeping a pointer, so it can be asked
    // after the menu has closed.
    bool MenuOpen() const { return session.engine().FindWithTag("Hints") != nullptr; }
    // Wants both signs, a dead button and the grey face. A button with just one of them counts as
    // not greyed, so a false result alone does not prove that the button can be pressed.
    static bool Greyed(const Element* offer) {
        return !offer->button->interactable && offer->image->picture == kGreyFace;
    }

    PuzzleSession session;
    // Both pointers lead into the puzzle screen, which stays open beneath the menu for the whole
    // test.
    HintGiverStandIn* puzzle = nullptr;
    Element* picture = nullptr;
};

TEST_F(BonusMenuTest, EnoughStarsBuyEitherHintAndEveryChoiceCloses) {
    Bonus& menu = Open();
    EXPECT_EQ(menu.StarText->text->text, "A letter: 44 stars");
    EXPECT_EQ(menu.DezoomText->text->text, "Zoom out: 44 stars");
    EXPECT_FALSE(Greyed(menu.BtnInd));
    EXPECT_FALSE(Greyed(menu.BtnZoom));
    Tap(*menu.BtnInd);
    EXPECT_FALSE(MenuOpen());
    Tap(*Open().BtnZoom);
    EXPECT_FALSE(MenuOpen());
    Tap(*Open().BackBtn);
    EXPECT_FALSE(MenuOpen());
    // The lists gather over all three openings. A single false means one letter asked for and not
    // as a free one; the tutorial's hints arrive as true. The back button adds nothing.
    EXPECT_EQ(puzzle->letters, std::vector<bool>{false});
    EXPECT_EQ(puzzle->zoomOuts, std::vector<bool>{false});
    EXPECT_EQ(puzzle->tutorialEnds, 0);
}

TEST_F(BonusMenuTest, TooFewStarsSayNothingAndBuyNothingThoughTheOffersStayLive) {
    // 43 is one star below the price of 44, the highest count that still has to be refused.
    Bonus& menu = Open([](Bonus& m) { m.ActualStars = 43; });
    EXPECT_EQ(menu.StarText->text->text, "Not enough stars");
    // Only the letter's text gives way to the refusal; the zoom-out keeps its price text, though
    // it cannot be bought either.
    EXPECT_EQ(menu.DezoomText->text->text, "Zoom out: 44 stars");
    EXPECT_TRUE(menu.BtnInd->button->interactable);
    Tap(*menu.BtnInd);
    EXPECT_FALSE(MenuOpen());
    Tap(*Open([](Bonus& m) { m.ActualStars = 43; }).BtnZoom);
    EXPECT_FALSE(MenuOpen());
    EXPECT_TRUE(puzzle->letters.empty());
    EXPECT_TRUE(puzzle->zoomOuts.empty());
}

TEST_F(BonusMenuTest, WithoutAVideoBothVideoOffersAreGreyedAndSayNoVideo) {
    // Nothing has been loaded before this first opening, and the video it asks for can serve a
    // later one at the earliest.
    Bonus& menu = Open();
    EXPECT_FALSE(menu.VideoAvailability);
    EXPECT_TRUE(Greyed(menu.RewardBtn));
    EXPECT_TRUE(Greyed(menu.rewardedZoom));
    EXPECT_EQ(menu.VidText->text->text, "No video now");
    EXPECT_EQ(menu.Rewarddezoomtext->text->text, "No video now");
    // A greyed offer takes the tap and does nothing with it.
    Tap(*menu.RewardBtn);
    EXPECT_TRUE(MenuOpen());
}

TEST_F(BonusMenuTest, AVideoAskedForAtAnEarlierOpeningIsOfferedAndPlaysForItsHint) {
    // The offer is a pointer to member because each pass has a new menu to apply it to; zoom is
    // the value that ads.ZooM must hold after the tap.
    struct Case {
        Element* Bonus::*offer;
        bool zoom;
    };
    for (const Case& c : {Case{&Bonus::RewardBtn, false}, Case{&Bonus::rewardedZoom, true}}) {
        LoadAVideo();
        Bonus& menu = Open();
        EXPECT_TRUE(menu.VideoAvailability);
        EXPECT_FALSE(Greyed(menu.RewardBtn));
        EXPECT_FALSE(Greyed(menu.rewardedZoom));
        EXPECT_EQ(menu.VidText->text->text, "Video: free letter");
        EXPECT_EQ(menu.Rewarddezoomtext->text->text, "Video: free zoom-out");
        // Counted just before the tap, since the shows of both passes pile up in one list.
        const std::size_t shows = session.session().ads().shows().size();
        Tap(*(menu.*c.offer));
        EXPECT_FALSE(MenuOpen());
        ASSERT_EQ(session.session().ads().shows().size(), shows + 1);
        EXPECT_EQ(session.session().ads().shows().back().format, AdFormat::Rewarded);
        // Both videos have the same rewarded format, so this flag is what tells the zoom-out's
        // from the letter's.
        EXPECT_EQ(session.data().ads.ZooM, c.zoom);
        // The hint comes with the video's reward, not with the tap.
        EXPECT_TRUE(puzzle->letters.empty());
        EXPECT_TRUE(puzzle->zoomOuts.empty());
        // Ends the video before the next pass opens a menu. The lists are still empty in that
        // pass, so closing the first video this way gave no hint.
        ASSERT_TRUE(session.session().ads().CloseAdOnShow().ok());
        session.Frames(1);
    }
}

TEST_F(BonusMenuTest, AFailedVideoLoadIsAskedForAgainAtTheNextOpening) {
    ScriptedAdClient& ads = session.session().ads();
    ads.SetLatency(0);
    ads.FailNextLoads(1);
    const std::size_t before = ads.requests().size();
    Tap(*Open().BackBtn);
    Bonus& second = Open();
    EXPECT_FALSE(second.VideoAvailability) << "the first load failed";
    Tap(*second.BackBtn);
    EXPECT_TRUE(Open().VideoAvailability);
    // Three openings make two requests: the first one's load fails, the second asks again, and the
    // third finds that video ready and asks for nothing.
    ASSERT_EQ(ads.requests().size(), before + 2);
    EXPECT_EQ(ads.requests()[before].format, AdFormat::Rewarded);
    EXPECT_EQ(ads.requests()[before + 1].format, AdFormat::Rewarded);
}

TEST_F(BonusMenuTest, AFullRowGreysTheLetterVideoOnly) {
    LoadAVideo();
    // The video is already loaded, so a grey letter video can only come from the full row.
    puzzle->emptySlot = false;
    Bonus& menu = Open();
    EXPECT_TRUE(Greyed(menu.RewardBtn));
    EXPECT_EQ(menu.VidText->text->text, "No video now");
    EXPECT_FALSE(Greyed(menu.rewardedZoom));
    EXPECT_EQ(menu.Rewarddezoomtext->text->text, "Video: free zoom-out");
    // The letter for stars stays offered; the puzzle answers it with its full-row message.
    EXPECT_FALSE(Greyed(menu.BtnInd));
    Tap(*menu.rewardedZoom);
    EXPECT_FALSE(MenuOpen()) << "the zoom-out video closes without a video";
    EXPECT_TRUE(session.session().ads().shows().empty());
    Tap(*Open().BtnInd);
    EXPECT_EQ(puzzle->letters, std::vector<bool>{false});
}

TEST_F(BonusMenuTest, APictureFullyZoomedOutGreysBothZoomOuts) {
    LoadAVideo();
    // Scale 1 is fully zoomed out. With a video loaded, the grey on its zoom-out offer is the
    // picture's doing, which the live letter video confirms.
    SetZoom(1);
    Bonus& menu = Open();
    EXPECT_TRUE(Greyed(menu.BtnZoom));
    EXPECT_TRUE(Greyed(menu.rewardedZoom));
    EXPECT_FALSE(Greyed(menu.BtnInd));
    EXPECT_FALSE(Greyed(menu.RewardBtn));
    Tap(*menu.BtnZoom);
    EXPECT_TRUE(MenuOpen());
    EXPECT_TRUE(puzzle->zoomOuts.empty());
}

TEST_F(BonusMenuTest, TheTutorialOffersTheTwoHintsForFreeAndNoWayOut) {
    // With a video at hand, the video offers are hidden by the tutorial and not for want of one.
    LoadAVideo();
    auto tutorial = [](Bonus& m) {
        m.Tuto = true;
        m.TutoTxt = "Free zoom-out";
        m.TutoTxt0 = "Free letter";
        // With no stars a sold hint would be refused, so the hints given below must be free.
        m.ActualStars = 0;
    };
    Bonus& menu = Open(tutorial);
    EXPECT_FALSE(menu.BackBtn->activeInHierarchy());
    EXPECT_FALSE(menu.RewardBtn->activeInHierarchy());
    EXPECT_FALSE(menu.rewardedZoom->activeInHierarchy());
    EXPECT_TRUE(menu.BtnInd->activeInHierarchy());
    EXPECT_TRUE(menu.BtnZoom->activeInHierarchy());
    EXPECT_EQ(menu.StarText->text->text, "Free letter");
    EXPECT_EQ(menu.DezoomText->text->text, "Free zoom-out");
    Key(KeyPress::Kind::Escape);
    EXPECT_TRUE(MenuOpen()) << "Escape does not close the tutorial's menu";

    Tap(*menu.BtnInd);
    EXPECT_FALSE(MenuOpen());
    EXPECT_EQ(puzzle->letters, std::vector<bool>{true});
    EXPECT_EQ(puzzle->tutorialEnds, 1);
    Tap(*Open(tutorial).BtnZoom);
    EXPECT_EQ(puzzle->zoomOuts, std::vector<bool>{true});
    // Counts over both openings: either hint ends the tutorial, once each.
    EXPECT_EQ(puzzle->tutorialEnds, 2);
}

// With the videos and the back button hidden the panel would stand half empty: it ends under the
// zoom-out, its top and both offers where the whole menu has them.
TEST_F(BonusMenuTest, TheTutorialsPanelEndsUnderItsTwoOffersWhichStayInPlace) {
    // Searches by name on each call, because the second menu is made of new elements, and returns
    // a copy, so the first menu's places survive its closing.
    auto rectOf = [&](const char* name) { return session.engine().root().FindDescendant(name)->worldRect(); };
    Bonus& whole = Open();
    const Rect panel = rectOf("Panel"), letter = rectOf("BtnInd"), zoom = rectOf("BtnZoom"),
               video = rectOf("RewardBtn");
    Tap(*whole.BackBtn);
    Open([](Bonus& m) { m.Tuto = true; });
    const Rect fitted = rectOf("Panel");
    EXPECT_NEAR(fitted.max.y, panel.max.y, 0.01);
    // Here y grows upwards. The panel's new lower edge must lie in the gap below the zoom-out and
    // above the place where the first video button stood.
    EXPECT_LT(fitted.min.y, zoom.min.y);
    EXPECT_GT(fitted.min.y, video.max.y) << "nothing is left where the videos were";
    for (auto [name, before] : {std::pair{"BtnInd", letter}, std::pair{"BtnZoom", zoom}}) {
        EXPECT_NEAR(rectOf(name).center().y, before.center().y, 0.01) << name;
        EXPECT_NEAR(rectOf(name).center().x, before.center().x, 0.01) << name;
    }
    EXPECT_FALSE(session.engine().root().FindDescendant("Divider")->activeSelf());
}

TEST_F(BonusMenuTest, TheSecondTutorialModeOffersOnlyAFreeZoomOut) {
    Bonus& menu = Open([](Bonus& m) { m.NextTuto = true; });
    EXPECT_FALSE(menu.BackBtn->activeInHierarchy());
    EXPECT_FALSE(menu.BtnInd->activeInHierarchy());
    EXPECT_TRUE(menu.BtnZoom->activeInHierarchy());
    Tap(*menu.BtnZoom);
    EXPECT_EQ(puzzle->zoomOuts, std::vector<bool>{true});
    // Unlike Tuto, this mode reports no end of the tutorial to the puzzle, though its hint is free
    // as well.
    EXPECT_EQ(puzzle->tutorialEnds, 0);
}

TEST_F(BonusMenuTest, EscapeIsTheBackButton) {
    // Tuto is left unset; with it set, the same key leaves the menu open.
    Open();
    Key(KeyPress::Kind::Escape);
    EXPECT_FALSE(MenuOpen());
    EXPECT_TRUE(puzzle->letters.empty());
    EXPECT_TRUE(puzzle->zoomOuts.empty());
}

}  // namespace
}  // namespace quorp
