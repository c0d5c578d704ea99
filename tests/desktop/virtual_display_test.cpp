// The sample and the game in a real desktop window, on a virtual X display started for the suite.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "game/model/game.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/puzzle_hints.h"
#include "game/screens/puzzle/puzzle_input.h"
#include "platform/desktop/desktop_runner.h"
#include "platform/launch/game_app.h"
#include "tests/desktop/virtual_display.h"
#include "tests/sample/sample_app.h"
#include "tests/sample/sample_components.h"
#include "tests/support/breaking_app.h"

namespace quorp {
namespace {

using namespace desktop_test;

// The tile's two faces, as the sample's pictures hold them.
constexpr Rgba kFrontColour{40, 110, 220, 255};
// The two faces lie far apart in each colour channel, so the small tolerance of ExpectColour
// cannot mistake one for the other.
constexpr Rgba kBackColour{235, 140, 30, 255};

// Allows each channel to be off by 3, so an expected 235 accepts 232 to 238. Alpha is not
// compared.
void ExpectColour(Rgba got, Rgba expected, const char* what) {
    EXPECT_NEAR(got.r, expected.r, 3) << what;
    EXPECT_NEAR(got.g, expected.g, 3) << what;
    EXPECT_NEAR(got.b, expected.b, 3) << what;
}

// Clicks the tile on frame 3, waits for the flip to end and reads the same point again. The lambda
// runs after each frame, and returning false ends the run; the checks on colours, pictures and
// saved preferences follow once the window has closed.
TEST_F(VirtualDisplay, TheTileFlipsWhenClicked) {
    const std::string before = std::string(QUORP_BINARY_DIR) + "/desktop_sample_before.png";
    const std::string after = std::string(QUORP_BINARY_DIR) + "/desktop_sample_after.png";
    std::optional<Rgba> colourBefore, colourAfter;
    // Zero means that no click has happened yet. It also serves in the time limit below: with a
    // flip of 30 frames the run ends by frame 150 if there is no click, and by frame 153 after a
    // click on frame 3.
    std::int64_t clickedAt = 0;
    Vec2 tileCentre;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& frame) {
        Element* tile = frame.engine().root().FindDescendant("Tile");
        // Without a tile the run ends at once, both colours stay empty, and the check after the
        // run fails.
        if (!tile) return false;
        auto* flipper = tile->GetComponent<sample::SampleTile>();
        if (frame.number() == 3) {
            // The centre is kept so that both colours are read at the same place.
            tileCentre = tile->worldRect().center();
            if (Result<Rgba> pixel = frame.PixelAt(tileCentre)) colourBefore = *pixel;
            EXPECT_TRUE(frame.SaveScreenshot(before).ok());
            frame.Click(tileCentre);
            clickedAt = frame.number();
            return true;
        }
        // Being face down is not enough, as the tile may still be turning; the colour is read only
        // when the flip has ended as well.
        const bool turnedOver = clickedAt > 0 && !flipper->faceUp() && !flipper->flipping();
        if (turnedOver) {
            if (Result<Rgba> pixel = frame.PixelAt(tileCentre)) colourAfter = *pixel;
            EXPECT_TRUE(frame.SaveScreenshot(after).ok());
        }
        // The flip takes 30 frames; a run that never sees it ends anyway.
        return !turnedOver && frame.number() < clickedAt + 5 * sample::kFlipFrames;
    };
    ASSERT_EQ(RunDesktop(options_, sample::SampleApp(), extras), 0);
    ASSERT_TRUE(colourBefore && colourAfter) << "the tile never turned over";
    ExpectColour(*colourBefore, kFrontColour, "front face before the click");
    ExpectColour(*colourAfter, kBackColour, "back face after the click");
    EXPECT_TRUE(fs::exists(before) && fs::exists(after));
    // The window has the default size; the screenshot is the renderer's output.
    SurfaceHandle shot{IMG_Load(after.c_str())};
    // A picture that failed to load is a null handle, so this must hold before its size is read.
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, kDefaultWindowWidth);
    EXPECT_EQ(shot->h, kDefaultWindowHeight);
    // Quitting wrote the tap count.
    std::ifstream prefs(data_ / "prefs.txt");
    // Read after RunDesktop has returned, because the preferences are written on quitting. The
    // data folder is still there: TearDown removes it after the test body.
    std::stringstream text;
    text << prefs.rdbuf();
    EXPECT_NE(text.str().find("Taps=1"), std::string::npos) << text.str();
}

// Runs the game from its very first start in a window, clicking the named buttons one after the
// other, each once the screen before has settled; `shoot` sees the frame that follows the last one.
struct ClickThrough {
    // Element names in the order they are clicked. With an empty list the first screen itself is
    // shot.
    std::vector<const char*> clicks;
    std::function<void(DesktopFrame&)> shoot;
};

// Works as a small state machine over the frames: wait until the screen has settled, click the
// next button, then wait four more frames. A click on frame 3 makes frame 7 the earliest for the
// next click or, after the last one, for the shot. A button not yet on show is looked for again on
// each frame until frame 600.
void RunClickingThrough(const LaunchOptions& options, const ClickThrough& plan) {
    std::size_t next = 0;
    std::int64_t settledAt = 3;  // the frame from which the screen on show has drawn its pictures
    bool shot = false;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& frame) {
        if (frame.number() < settledAt) return frame.number() < 600;
        // Tested before looking for a button, since next is now one past the last click and may
        // not be used as an index.
        if (next == plan.clicks.size()) {
            plan.shoot(frame);
            shot = true;
            return false;
        }
        if (std::optional<Vec2> button = CentreOf(frame, plan.clicks[next])) {
            // The click and the step to the next name go together, so no button of the plan is
            // clicked twice.
            frame.Click(*button);
            ++next;
            settledAt = frame.number() + 4;
        }
        return frame.number() < 600;
    };
    // A failed ASSERT here leaves this helper but not the test that called it, so the callers
    // check for themselves that their samples were taken.
    ASSERT_EQ(RunDesktop(options, GameApp(), extras), 0);
    // If the run stopped early, next still points at the button being waited for, and the message
    // names it.
    EXPECT_TRUE(shot) << "stopped before clicking " << (next < plan.clicks.size() ? plan.clicks[next] : "-");
}

// SetUp has removed the data folder, so this run starts without preferences or a saved game, and
// no click is needed to meet the dialog.
TEST_F(VirtualDisplay, TheGameOpensItsConsentDialogOnTheVeryFirstStart) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    const std::string shot = std::string(QUORP_BINARY_DIR) + "/desktop_game_first_start.png";
    std::map<std::string, Rgba> seen;
    RunClickingThrough(options_,
                       {{}, [&](DesktopFrame& frame) {
                            EXPECT_TRUE(frame.SaveScreenshot(shot).ok());
                            // Points are measured from the middle of the canvas, x to the right
                            // and y upwards. The buttons are read 220 to the left of their
                            // centres, on the plain face beside the label.
                            seen = PixelsAt(
                                frame, {
                                           {"panel", {-400, 0}},  // the panel's margin
                                           {"backdrop", {0, 880}},
                                           {"main button", *CentreOf(frame, "BkButton") + Vec2{-220, 0}},
                                           {"refuse button", *CentreOf(frame, "RGPDButton") + Vec2{-220, 0}},
                                           {"badge star", *CentreOf(frame, "BadgeStar")},
                                       });
                        }});
    // PixelsAt leaves out a point off the canvas, and reading a missing name from the map would
    // quietly add a default colour. Checking the count first keeps such a gap from passing for a
    // sample.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(IsPanelWhite(seen["panel"]));
    // The background picture, dimmed by the dialog's backdrop.
    EXPECT_TRUE(IsDeepBlue(seen["backdrop"]));
    // IsDeepBlue accepts a blue of up to 139, so this tighter limit is what tells the dimmed
    // picture from the plain one.
    EXPECT_LT(seen["backdrop"].b, 70) << "the backdrop dims what lies under the dialog";
    EXPECT_TRUE(IsAccentOrange(seen["main button"]));
    EXPECT_TRUE(IsTeal(seen["refuse button"]));
    EXPECT_TRUE(IsGold(seen["badge star"]));
    EXPECT_TRUE(fs::exists(data_ / "Zorvalinthas.dat"));
    std::ifstream prefs(data_ / "prefs.txt");
    std::stringstream text;
    text << prefs.rdbuf();
    // The same key is what AnswerTheConsentBeforehand writes to skip the dialog; if it were saved
    // here, the next start would skip it without an answer.
    EXPECT_EQ(text.str().find("HasPlayed"), std::string::npos) << "set only by the answer: " << text.str();
}

// Opens the easy mode directly, types the first letter of the answer and shoots the screen once
// its picture has come. The samples are mostly compared with each other, not with fixed colours.
TEST_F(VirtualDisplay, APuzzleLevelInProgressShowsItsHeaderPictureRowAndKeys) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    const std::string shot = std::string(QUORP_BINARY_DIR) + "/desktop_puzzle_in_progress.png";
    std::optional<Rgba> background, frame, emptySlot, placedSlot, key;
    // The first frame on which the level's picture was present, or -1 until then.
    std::int64_t pictureFrame = -1;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& drawn) {
        Engine& engine = drawn.engine();
        // Replaces the consent dialog with the puzzle and goes on. The lookups on later frames
        // allow for a puzzle that is not there yet.
        if (drawn.number() == 3) return OpenTheEasyMode(engine);
        GamePlay* play = engine.FindWithTag("GamePlay")
                             ? engine.FindWithTag("GamePlay")->GetComponent<GamePlay>()
                             : nullptr;
        if (drawn.number() == 6 && play) {
            // PressClav takes a position among the keys, not a letter, so the letter is looked up
            // in Clavtab first. If the word began with the key at position 4, this would press key
            // 4.
            play->input().PressClav(static_cast<int>(play->Clavtab().find(play->Data->ActualWord[0])));
            return true;
        }
        // The shot waits for the level's picture, decoded on the fetch worker, and its first frames.
        if (drawn.number() < 8 || !play || !play->LvlImg->image->sprite) return drawn.number() < 300;
        if (pictureFrame < 0) pictureFrame = drawn.number();
        // Counts from the picture's arrival and not from the start, since decoding may take any
        // number of frames. A picture first seen on frame 12 is shot on frame 17.
        if (drawn.number() < pictureFrame + 5) return true;
        EXPECT_TRUE(drawn.SaveScreenshot(shot).ok());
        // A point that cannot be read leaves its value empty, which the check after the run
        // reports.
        auto pixel = [&](Vec2 at, std::optional<Rgba>& out) {
            if (Result<Rgba> got = drawn.PixelAt(at)) out = *got;
        };
        pixel({-520, 0}, background);
        // The frame is the element two levels above the picture. It is read 28 units in from its
        // left edge at half its height, on the border beside the picture.
        const Rect frameRect = play->LvlImg->parent()->parent()->worldRect();
        pixel({frameRect.min.x + 28, (frameRect.min.y + frameRect.max.y) / 2}, frame);
        // Slot 0 holds the letter typed on frame 6 and slot 1 is still open, which gives one
        // sample of each state in the same row.
        pixel(play->RepButton[0]->worldPosition(), placedSlot);
        pixel(play->RepButton[1]->worldPosition(), emptySlot);
        pixel(play->ClavButton[11]->worldPosition(), key);
        return false;
    };
    ASSERT_EQ(RunDesktop(options_, GameApp(), extras), 0);
    ASSERT_TRUE(background && frame && emptySlot && placedSlot && key);
    // Checked loosely, so that the drawn art of the screen may replace the plain colours.
    EXPECT_TRUE(background->b > background->r && background->b > 60) << "a deep blue background";
    EXPECT_TRUE(frame->r > 200 && frame->g > 200 && frame->b > 200) << "the picture's light frame";
    // These comparisons are exact: a difference in one channel is enough to tell the two places
    // apart.
    EXPECT_NE(*placedSlot, *background) << "a placed letter's tile";
    EXPECT_NE(*emptySlot, *placedSlot) << "an empty slot looks empty";
    EXPECT_NE(*key, *background) << "a key tile";
}

// A window of another shape than the canvas shows the game's background beside it, not black bars.
TEST_F(VirtualDisplay, AWideOrTallWindowShowsTheBackgroundBesideTheCanvas) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    // Starts on the title screen; otherwise the consent dialog would open in the first of the two
    // runs.
    AnswerTheConsentBeforehand();
    struct Shape {
        const char* name;
        int width, height;
        // Two output pixels in the bars, one either side of the canvas.
        int x1, y1, x2, y2;
    };
    // The canvas keeps its shape and is centred. At 540 x 480 it is 270 wide, leaving 135 on each
    // side, so x = 20 and x = 520 lie beside it. At 300 x 900 it is about 533 high, leaving some
    // 183 above and below, so y = 20 and y = 880 lie outside it.
    const Shape shapes[] = {
        {"wide", 540, 480, 20, 240, 520, 100},  // the canvas 270 x 480 in the middle
        {"tall", 300, 900, 150, 20, 40, 880},   // the canvas 300 x 533 in the middle
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // A remembered size would take the place of the one asked for below. On the first pass
        // there is no such file, and removing nothing is not an error.
        fs::remove(data_ / kWindowPlacementFileName);  // the last run's size
        std::vector<Rgba> bars;
        DesktopRunExtras extras;
        extras.windowWidth = shape.width;
        extras.windowHeight = shape.height;
        extras.afterFrame = [&](DesktopFrame& frame) {
            if (frame.number() < 5) return true;
            EXPECT_TRUE(
                frame.SaveScreenshot(std::string(QUORP_BINARY_DIR) + "/desktop_" + shape.name + "_window.png")
                    .ok());
            // These are pixels of the window's output, not canvas points, because the places
            // looked at lie outside the canvas.
            for (auto [x, y] : {std::pair{shape.x1, shape.y1}, std::pair{shape.x2, shape.y2}}) {
                if (Result<Rgba> pixel = frame.PixelAtOutput(x, y)) bars.push_back(*pixel);
            }
            return false;
        };
        ASSERT_EQ(RunDesktop(options_, GameApp(), extras), 0);
        // Both sides must have been read, or the loop below would check too little without
        // failing.
        ASSERT_EQ(bars.size(), 2u);
        for (Rgba bar : bars) {
            // The background's blues, lighter towards its top; black bars before.
            EXPECT_TRUE(bar.b > bar.r && bar.b > bar.g && bar.b > 60)
                << int(bar.r) << " " << int(bar.g) << " " << int(bar.b);
        }
    }
}

// Answers the dialog with its main button and samples the title screen that follows. The offsets
// from each element's centre pick a spot on its plain face or on a chosen part of its drawing.
TEST_F(VirtualDisplay, TheTitleScreenOpensOnceTheConsentIsGiven) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    const std::string shot = std::string(QUORP_BINARY_DIR) + "/desktop_game_title.png";
    std::map<std::string, Rgba> seen;
    RunClickingThrough(options_, {{"BkButton"}, [&](DesktopFrame& frame) {
                                      EXPECT_TRUE(frame.SaveScreenshot(shot).ok());
                                      // The logo's word, the easy mode's face, a locked mode's darkened
                                      // face, the round credits button and the sky between them.
                                      seen = PixelsAt(
                                          frame,
                                          {
                                              {"logo", *CentreOf(frame, "Logo") + Vec2{300, 80}},
                                              {"easy mode", *CentreOf(frame, "BtnFnd[0]") + Vec2{150, -50}},
                                              {"locked mode", *CentreOf(frame, "BtnFnd[1]") + Vec2{150, -50}},
                                              {"credits", *CentreOf(frame, "CredZButton") + Vec2{0, 60}},
                                              {"sky", {-500, 470}},
                                          });
                                  }});
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(IsGold(seen["logo"]));
    EXPECT_TRUE(IsGreen(seen["easy mode"]));
    // The medium mode's blue under the locked picture's shade.
    const Rgba locked = seen["locked mode"];
    // The upper limit tells the shaded picture from a bright one, and the lower limit from plain
    // black.
    EXPECT_TRUE(locked.b > locked.r && locked.b > 60 && locked.b < 160);
    EXPECT_TRUE(IsPanelWhite(seen["credits"]));
    EXPECT_TRUE(IsDeepBlue(seen["sky"]));
}

// Two clicks lead from the first start to the credits. Their main button has the same name as the
// consent dialog's; CentreOf searches from the topmost screen down, so it finds the one of the
// credits.
TEST_F(VirtualDisplay, TheCreditsOpenOverTheTitleScreen) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    const std::string shot = std::string(QUORP_BINARY_DIR) + "/desktop_game_credits.png";
    std::map<std::string, Rgba> seen;
    RunClickingThrough(
        options_, {{"BkButton", "CredZButton"}, [&](DesktopFrame& frame) {
                       EXPECT_TRUE(frame.SaveScreenshot(shot).ok());
                       seen =
                           PixelsAt(frame, {
                                               {"panel", {-400, 0}},
                                               {"main button", *CentreOf(frame, "BkButton") + Vec2{-220, 0}},
                                           });
                       // The search covers every screen on show, so this also shows that the
                       // consent dialog did not stay open underneath.
                       EXPECT_FALSE(CentreOf(frame, "RGPDButton")) << "no refuse button";
                   }});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(IsPanelWhite(seen["panel"]));
    EXPECT_TRUE(IsAccentOrange(seen["main button"]));
}

// Solves a level and takes two pictures in one run: the banner while stars are in flight, then the
// panel after they have gone. A run that reaches frame 600 is cut off, and its missing samples
// fail the checks at the end.
TEST_F(VirtualDisplay, AWinShowsTheBannerWithFlyingStarsAndThenTheNextLevelPanel) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    const std::string bannerShot = std::string(QUORP_BINARY_DIR) + "/desktop_win_banner.png";
    const std::string panelShot = std::string(QUORP_BINARY_DIR) + "/desktop_next_level_panel.png";
    std::optional<Rgba> background, banner, star, button, panel;
    bool bannerShown = false;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& drawn) {
        Engine& engine = drawn.engine();
        if (drawn.number() == 3) return OpenTheEasyMode(engine);
        if (drawn.number() > 600) return false;
        Element* screen = engine.FindWithTag("GamePlay");
        GamePlay* play = screen ? screen->GetComponent<GamePlay>() : nullptr;
        // Nothing is typed or looked at until the level has started.
        if (!play || !play->started()) return true;
        auto pixel = [&](Vec2 at, std::optional<Rgba>& out) {
            if (Result<Rgba> got = drawn.PixelAt(at)) out = *got;
        };
        if (drawn.number() == 10) {
            // Types the whole answer in order within a single frame, turning each letter into its
            // key's position.
            for (char16_t c : play->Data->ActualWord)
                play->input().PressClav(static_cast<int>(play->Clavtab().find(c)));
            return true;
        }
        const std::vector<Element*> screens = engine.screens();
        // The flying stars are screens of their own made from the FlyingLetter template, so they
        // are counted among the engine's screens.
        const auto flying = std::count_if(screens.begin(), screens.end(),
                                          [](const Element* e) { return e->templateName == "FlyingLetter"; });
        Element* line = engine.FindWithTag("WinLine");
        // Waits until the banner has grown to full size with at least three stars in the air. The
        // flag keeps later frames from taking the picture again.
        if (!bannerShown && line && line->localScale.x >= 1 && flying >= 3) {
            bannerShown = true;
            EXPECT_TRUE(drawn.SaveScreenshot(bannerShot).ok());
            pixel(line->worldPosition() + Vec2{420, 0}, banner);
            pixel(line->FindDescendant("Stars")->worldPosition(), star);
            // Taken from the same frame as the banner, so the two colours differ by place and not
            // by time.
            pixel({-520, -300}, background);
            return true;
        }
        // The panel is part of the puzzle screen from the start and merely switched off, so the
        // test is whether it is active, not whether it exists.
        if (!play->NextLevel->activeInHierarchy()) return true;
        // A star still in flight could cross the panel and cover the point being read.
        if (flying > 0) return true;
        EXPECT_TRUE(drawn.SaveScreenshot(panelShot).ok());
        pixel(play->NextLevel->FindDescendant("NextLevelButton")->worldPosition() + Vec2{-250, 0}, button);
        pixel(play->NextLevel->worldPosition() + Vec2{-440, 0}, panel);
        return false;
    };
    ASSERT_EQ(RunDesktop(options_, GameApp(), extras), 0);
    ASSERT_TRUE(bannerShown) << "the banner came with its flying stars";
    ASSERT_TRUE(background && banner && star && button && panel);
    EXPECT_NE(*banner, *background) << "the banner's ribbon";
    EXPECT_TRUE(star->r > 200 && star->g > 150 && star->b < 120) << "the banner's gold star";
    EXPECT_TRUE(button->r > 200 && button->g > 100 && button->b < 100) << "the orange next-level control";
    EXPECT_TRUE(panel->r > 200 && panel->g > 200 && panel->b > 200) << "the white panel";
}

// Opens the mode with its levels counted as solved, closes the message with its main button and
// follows the game back to the title. The analytics file is read after the run.
TEST_F(VirtualDisplay, TheEndOfAModeShowsItsMessageAndLeadsBackToTheTitle) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    const std::string shot = std::string(QUORP_BINARY_DIR) + "/desktop_end_of_mode.png";
    std::optional<Rgba> panel, button, backdrop;
    bool clicked = false;
    bool backOnTitle = false;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& drawn) {
        Engine& engine = drawn.engine();
        if (drawn.number() == 3) {
            // Every level of the easy mode solved.
            Game& data = engine.game();
            // Set before the puzzle is opened, so that the screen starts from it. The value is one
            // more than the number of levels: for 20 levels it would be 21.
            data.progress.TotalLevelDone[0] = data.NumberOfLevel[0] + 1;
            return OpenTheEasyMode(engine);
        }
        if (drawn.number() > 600) return false;
        const Element* dialog = engine.root().FindDescendant("BkButton");
        // Until the click this part returns on each frame, so the search for the title starts on
        // the frame after it.
        if (!clicked) {
            // The button may exist before the message has been fully drawn, so the shot also waits
            // for frame 12.
            if (!dialog || drawn.number() < 12) return true;
            EXPECT_TRUE(drawn.SaveScreenshot(shot).ok());
            auto pixel = [&](Vec2 at, std::optional<Rgba>& out) {
                if (Result<Rgba> got = drawn.PixelAt(at)) out = *got;
            };
            pixel({-400, 0}, panel);
            pixel(*CentreOf(drawn, "BkButton") + Vec2{-200, 0}, button);
            pixel({0, 880}, backdrop);
            // The samples are taken before this click, because it closes the message they belong
            // to.
            drawn.Click(*CentreOf(drawn, "BkButton"));
            clicked = true;
            return true;
        }
        const std::vector<Element*> screens = engine.screens();
        // Both conditions are needed: the title has to be open and the puzzle gone, not merely
        // covered by it.
        backOnTitle = std::any_of(screens.begin(), screens.end(),
                                  [](const Element* e) { return e->templateName == "Title"; }) &&
                      !engine.FindWithTag("GamePlay");
        return !backOnTitle;
    };
    ASSERT_EQ(RunDesktop(options_, GameApp(), extras), 0);
    ASSERT_TRUE(panel && button && backdrop) << "the end-of-mode message showed";
    EXPECT_TRUE(IsPanelWhite(*panel));
    EXPECT_TRUE(IsAccentOrange(*button)) << "the message's main button";
    EXPECT_TRUE(IsDeepBlue(*backdrop));
    EXPECT_TRUE(backOnTitle) << "closing the message returns to the title screen";
    // The event of the finished mode is in the data folder's analytics file by the end of the run.
    std::ifstream analytics(data_ / "analytics.jsonl");
    std::string line, more;
    // The file must hold exactly one line: this first read succeeds and the second, below, must
    // fail. The time itself changes from run to run, so just the text around it is compared.
    ASSERT_TRUE(std::getline(analytics, line));
    EXPECT_TRUE(line.starts_with("{\"time\":\"") && line.ends_with("\",\"name\":\"QP: The End\"}")) << line;
    EXPECT_FALSE(std::getline(analytics, more)) << more;
}

// A light grey with a touch of blue. For example 160, 170, 190 passes with a difference of 30
// between blue and red, while a neutral grey fails because its blue is not above its red, and teal
// fails on its low red.
bool IsSwitchedOffGrey(Rgba c) {
    return c.r > 120 && c.b > c.r && c.b - c.r < 60 && c.g > 120;
}

// Opens the options from the title and clicks the second switch, so one picture shows a switch
// that is on and one that is off.
TEST_F(VirtualDisplay, TheOptionsMenuShowsItsSwitchesOnAndOffOverTheTitle) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    const std::string shot = std::string(QUORP_BINARY_DIR) + "/desktop_options.png";
    std::map<std::string, Rgba> seen;
    // The sound effects switched off; music and vibration stay on, animations off, as for a new player.
    RunClickingThrough(options_,
                       {{"BkButton", "OptionButton", "OptionButton[1]"}, [&](DesktopFrame& frame) {
                            EXPECT_TRUE(frame.SaveScreenshot(shot).ok());
                            // The switch that is on is read 45 to the left of its centre and the
                            // one that is off 45 to the right, so these offsets belong to the
                            // state as well as to the layout.
                            seen = PixelsAt(
                                frame, {
                                           {"panel", {-420, 0}},
                                           {"music on", *CentreOf(frame, "OptionButton[0]") + Vec2{-45, 0}},
                                           {"sound off", *CentreOf(frame, "OptionButton[1]") + Vec2{45, 0}},
                                           {"back button", *CentreOf(frame, "CloseButton") + Vec2{-200, 0}},
                                           {"title", *CentreOf(frame, "TitleTxt")},
                                       });
                        }});
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(IsPanelWhite(seen["panel"]));
    EXPECT_TRUE(IsTeal(seen["music on"]));
    EXPECT_TRUE(IsSwitchedOffGrey(seen["sound off"]));
    EXPECT_TRUE(IsAccentOrange(seen["back button"]));
    // Anything but white will do here, since the centre of the title should meet a letter and not
    // the bare panel.
    EXPECT_FALSE(IsPanelWhite(seen["title"])) << "the menu's title is written on the panel";
}

// In French, whose label is the longest: the privacy row fits beside its chip, and the chip opens
// the consent dialog, both its buttons and its links, over the options.
TEST_F(VirtualDisplay, ThePrivacyRowOfTheOptionsOpensTheConsentOverThem) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    options_.language = "fr";
    const std::string menuShot = std::string(QUORP_BINARY_DIR) + "/desktop_options_fr.png";
    const std::string consentShot = std::string(QUORP_BINARY_DIR) + "/desktop_options_consent.png";
    // The rectangles are copied out during the run, because the elements they come from do not
    // outlive it.
    std::optional<Rect> label, icon, chip;
    std::map<std::string, Rgba> seen;
    RunClickingThrough(
        options_, {{"BkButton", "OptionButton"}, [&](DesktopFrame& frame) {
                       EXPECT_TRUE(frame.SaveScreenshot(menuShot).ok());
                       // The screens are ordered from bottom to top, so the last one is the menu
                       // just opened.
                       Element& menu = *frame.engine().screens().back();
                       label = menu.FindDescendant("PrivacyTxt")->worldRect();
                       icon = menu.FindDescendant("PrivacyIcon")->worldRect();
                       chip = menu.FindDescendant("PrivacyButton")->worldRect();
                       seen = PixelsAt(frame, {{"chip", *CentreOf(frame, "PrivacyButton") + Vec2{-70, 0}}});
                   }});
    ASSERT_TRUE(label && icon && chip);
    // From left to right the row is icon, label, chip, and neither neighbour may touch the label.
    EXPECT_GT(label->min.x, icon->max.x);
    EXPECT_LT(label->max.x, chip->min.x) << "the label stays clear of its chip";
    EXPECT_TRUE(IsPanelWhite(seen["chip"]));

    // The second run uses the same data folder, where the consent is already answered, so it
    // starts on the title and its list of clicks has no BkButton.
    RunClickingThrough(options_,
                       {{"OptionButton", "PrivacyButton"}, [&](DesktopFrame& frame) {
                            EXPECT_TRUE(frame.SaveScreenshot(consentShot).ok());
                            seen = PixelsAt(
                                frame, {
                                           {"main button", *CentreOf(frame, "BkButton") + Vec2{-220, 0}},
                                           {"refuse button", *CentreOf(frame, "RGPDButton") + Vec2{-220, 0}},
                                           {"link", *CentreOf(frame, "PrivacyVexo") + Vec2{-70, 0}},
                                       });
                        }});
    // The first run left one colour in the map, so a count of three also shows that the second run
    // replaced it.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(IsAccentOrange(seen["main button"]));
    EXPECT_TRUE(IsTeal(seen["refuse button"]));
    EXPECT_TRUE(IsPanelWhite(seen["link"]));
}

// Clicks the first button of the puzzle's upper row once the level is complete on screen, then
// reads the dialog that opens over it.
TEST_F(VirtualDisplay, TheQuitDialogOpensOverThePuzzle) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    const std::string shot = std::string(QUORP_BINARY_DIR) + "/desktop_quit_dialog.png";
    std::optional<Rgba> panel, stay, leave, backdrop;
    std::int64_t clickedAt = -1;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& drawn) {
        Engine& engine = drawn.engine();
        if (drawn.number() == 3) return OpenTheEasyMode(engine);
        if (drawn.number() > 600) return false;
        Element* screen = engine.FindWithTag("GamePlay");
        GamePlay* play = screen ? screen->GetComponent<GamePlay>() : nullptr;
        // The level's picture first, so that the dialog dims a finished screen.
        if (!play || !play->started() || !play->LvlImg->image->sprite) return true;
        // The click is made once and its frame remembered; the dialog then has six frames to open
        // and be drawn.
        if (clickedAt < 0) {
            drawn.Click(play->ButtonUp[0]->worldPosition());
            clickedAt = drawn.number();
            return true;
        }
        if (drawn.number() < clickedAt + 6) return true;
        EXPECT_TRUE(drawn.SaveScreenshot(shot).ok());
        auto pixel = [&](Vec2 at, std::optional<Rgba>& out) {
            if (Result<Rgba> got = drawn.PixelAt(at)) out = *got;
        };
        // Each button is looked up before it is read, so one that is missing leaves its value
        // empty and the check after the run reports it.
        if (std::optional<Vec2> at = CentreOf(drawn, "StayButton")) pixel(*at + Vec2{-260, 0}, stay);
        if (std::optional<Vec2> at = CentreOf(drawn, "LeaveButton")) pixel(*at + Vec2{-260, 0}, leave);
        if (std::optional<Vec2> at = CentreOf(drawn, "Panel")) pixel(*at + Vec2{-390, 0}, panel);
        // The lower left corner of the canvas, clear of the dialog, where the dimmed puzzle shows
        // through.
        pixel({-520, -880}, backdrop);
        return false;
    };
    ASSERT_EQ(RunDesktop(options_, GameApp(), extras), 0);
    ASSERT_TRUE(panel && stay && leave && backdrop);
    EXPECT_TRUE(IsPanelWhite(*panel));
    EXPECT_TRUE(IsAccentOrange(*stay)) << "staying is the main button";
    EXPECT_TRUE(IsTeal(*leave));
    // This limit is stricter than that of IsDeepBlue, which would also accept an undimmed blue of
    // up to 139.
    EXPECT_LT(backdrop->b, 90) << "the backdrop dims the puzzle";
}

// The rating dialog over the puzzle screen, its third star clicked: three gold stars, two grey.
TEST_F(VirtualDisplay, TheRatingDialogLightsTheStarsUpToTheOneClicked) {
    // Solving levels is not needed here, as the dialog is opened directly from the puzzle screen.
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    const std::string shot = std::string(QUORP_BINARY_DIR) + "/desktop_rating.png";
    std::vector<Rgba> stars;
    std::optional<Rgba> panel, rate, close;
    std::int64_t clickedAt = -1;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& drawn) {
        Engine& engine = drawn.engine();
        if (drawn.number() == 3) return OpenTheEasyMode(engine);
        if (drawn.number() > 300) return false;
        Element* screen = engine.FindWithTag("GamePlay");
        GamePlay* play = screen ? screen->GetComponent<GamePlay>() : nullptr;
        if (!play || !play->started()) return true;
        // Launches the dialog and goes on to the next frame. Once an element with this tag exists
        // the branch is passed by, so the dialog is not opened a second time.
        if (!engine.FindWithTag("Rate")) {
            play->Launchrate();
            return true;
        }
        // The stars are numbered from 0, so index 2 is the third. It may not be on show yet, in
        // which case the next frame looks again.
        std::optional<Vec2> third = CentreOf(drawn, "ButtonStar[2]");
        if (clickedAt < 0) {
            if (!third) return true;
            drawn.Click(*third);
            clickedAt = drawn.number();
            return true;
        }
        // The dialog's fade-in is over and the level's picture has come.
        if (drawn.number() < clickedAt + 30) return true;
        EXPECT_TRUE(drawn.SaveScreenshot(shot).ok());
        for (int i = 0; i < 5; ++i) {
            const std::string name = "ButtonStar[" + std::to_string(i) + "]";
            // Read from left to right, so a star's place in the list is also its number.
            if (Result<Rgba> pixel = drawn.PixelAt(*CentreOf(drawn, name.c_str()))) stars.push_back(*pixel);
        }
        auto pixel = [&](Vec2 at, std::optional<Rgba>& out) {
            if (Result<Rgba> got = drawn.PixelAt(at)) out = *got;
        };
        pixel(*CentreOf(drawn, "Panel") + Vec2{-420, 0}, panel);
        pixel(*CentreOf(drawn, "RateButton") + Vec2{-240, 0}, rate);
        pixel(*CentreOf(drawn, "CloseButton") + Vec2{-240, 0}, close);
        return false;
    };
    ASSERT_EQ(RunDesktop(options_, GameApp(), extras), 0);
    // The loop below indexes the list directly, so all five stars must have been read.
    ASSERT_EQ(stars.size(), 5u);
    ASSERT_TRUE(panel && rate && close);
    for (int i = 0; i < 5; ++i) {
        const Rgba c = stars[static_cast<std::size_t>(i)];
        if (i <= 2) {
            EXPECT_TRUE(IsGold(c)) << "star " << i << " lit";
        } else {
            // An unlit star is close to neutral: red and green less than 12 apart and blue at
            // least as strong as red. Gold fails this on its low blue.
            EXPECT_TRUE(std::abs(c.r - c.g) < 12 && c.b >= c.r && c.r > 100) << "star " << i << " grey";
        }
    }
    EXPECT_TRUE(IsPanelWhite(*panel));
    EXPECT_TRUE(IsAccentOrange(*rate)) << "the rate button";
    EXPECT_TRUE(IsTeal(*close)) << "the close button";
}

// The next-level panel of a player who has not rated, from the fifth solved level: the offer of
// bonus stars for a rating sits under the next-level control.
TEST_F(VirtualDisplay, TheNextLevelPanelOffersBonusStarsForARating) {
    // Starts with four levels solved and solves one more, so the panel appears for the fifth, the
    // first that carries the offer.
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    const std::string shot = std::string(QUORP_BINARY_DIR) + "/desktop_rate_for_bonus.png";
    std::optional<Rgba> offer, star, next;
    std::string info, amount;
    std::int64_t offeredAt = -1;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& drawn) {
        Engine& engine = drawn.engine();
        if (drawn.number() == 3) {
            // Set before the mode opens, which then starts on the level that follows the four
            // solved ones.
            engine.game().progress.TotalLevelDone[0] = 4;
            return OpenTheEasyMode(engine);
        }
        if (drawn.number() > 600) return false;
        Element* screen = engine.FindWithTag("GamePlay");
        GamePlay* play = screen ? screen->GetComponent<GamePlay>() : nullptr;
        if (!play || !play->started()) return true;
        if (drawn.number() == 10) {
            // Types the answer, and the win that follows brings up the panel with the offer.
            for (char16_t c : play->Data->ActualWord)
                play->input().PressClav(static_cast<int>(play->Clavtab().find(c)));
            return true;
        }
        const std::vector<Element*> screens = engine.screens();
        const bool flying = std::any_of(screens.begin(), screens.end(),
                                        [](const Element* e) { return e->templateName == "FlyingLetter"; });
        // The offer has to be active and the flying stars gone, so that none of them lies over a
        // sampled point.
        if (!play->RateMeBonus->activeInHierarchy() || flying) return true;
        if (offeredAt < 0) offeredAt = drawn.number();
        if (drawn.number() < offeredAt + 3) return true;  // its labels come with its first frame
        EXPECT_TRUE(drawn.SaveScreenshot(shot).ok());
        auto pixel = [&](Vec2 at, std::optional<Rgba>& out) {
            if (Result<Rgba> got = drawn.PixelAt(at)) out = *got;
        };
        pixel(play->RateMeBonus->worldPosition() + Vec2{-440, 0}, offer);
        pixel(*CentreOf(drawn, "BonusStar"), star);
        pixel(play->NextLevel->FindDescendant("NextLevelButton")->worldPosition() + Vec2{-250, 0}, next);
        // The texts are copied as strings, because the elements go away with the run.
        info = play->RateMeBonus->FindDescendant("info")->text->text;
        amount = play->RateMeBonus->FindDescendant("NbStarsTogive")->text->text;
        return false;
    };
    ASSERT_EQ(RunDesktop(options_, GameApp(), extras), 0);
    ASSERT_TRUE(offer && star && next) << "the offer came";
    EXPECT_TRUE(IsTeal(*offer)) << "the offer's button";
    EXPECT_TRUE(IsGold(*star)) << "the bonus star";
    EXPECT_TRUE(IsAccentOrange(*next)) << "the next-level control above it";
    // The wording is the English one, the language set in SetUp. The amount stands in this
    // sentence and again on its own label, and the two must agree on 150.
    EXPECT_EQ(info, "Rate Quorp and get 150 bonus stars!");
    EXPECT_EQ(amount, "+150");
}

// Opens level `level` of the easy mode and shoots it once its picture shows and its flips have
// ended; `look` reads the pixels of the shot frame.
void ShootEasyLevel(const LaunchOptions& options, int level, const std::string& shot,
                    const std::function<void(DesktopFrame&, GamePlay&)>& look) {
    // A time in engine seconds, not a frame number, since the wait is for animations that are
    // measured in seconds. It is -1 until the picture has come.
    double settleFrom = -1;
    bool shotTaken = false;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& drawn) {
        Engine& engine = drawn.engine();
        if (drawn.number() == 3) {
            // The level is given as the number already solved, so 0 opens the first level and 5
            // the sixth.
            engine.game().progress.TotalLevelDone[0] = level;
            return OpenTheEasyMode(engine);
        }
        Element* screen = engine.FindWithTag("GamePlay");
        GamePlay* play = screen ? screen->GetComponent<GamePlay>() : nullptr;
        if (!play || !play->started() || !play->LvlImg->image->sprite) return drawn.number() < 900;
        // The fade-in and the given letters' flights and flips take about 3.5 s.
        if (settleFrom < 0) settleFrom = engine.time();
        // Four seconds leave half a second beyond the animations. Both waits give up at frame 900,
        // and shotTaken then stays false.
        if (engine.time() < settleFrom + 4) return drawn.number() < 900;
        EXPECT_TRUE(drawn.SaveScreenshot(shot).ok());
        // The screen lives only as long as the run, so the callback has to copy out what it wants
        // to keep.
        look(drawn, *play);
        shotTaken = true;
        return false;
    };
    ASSERT_EQ(RunDesktop(options, GameApp(), extras), 0);
    EXPECT_TRUE(shotTaken);
}

// Opens the sixth level and checks the hand, its bubble and the hint button it points at, then
// that the last letter has not been given away.
TEST_F(VirtualDisplay, TheTutorialHandPointsAtTheHintButtonUnderItsSpeechBubble) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    std::optional<Rgba> button, bubble, hand, tail, lastSlot;
    ShootEasyLevel(options_, 5, std::string(QUORP_BINARY_DIR) + "/desktop_tutorial_hand.png",
                   [&](DesktopFrame& drawn, GamePlay& play) {
                       auto pixel = [&](Vec2 at, std::optional<Rgba>& out) {
                           if (Result<Rgba> got = drawn.PixelAt(at)) out = *got;
                       };
                       const Element* placed = drawn.engine().FindWithTag("Hand");
                       // A failure here leaves the callback and not the test. The samples then
                       // stay empty, and the check after the run stops the test.
                       ASSERT_NE(placed, nullptr);
                       // Read to the left of the button's centre and a little below it, where its
                       // own colour has to show beside the hand.
                       pixel(play.hints().BtnInd->worldPosition() + Vec2{-230, -30}, button);
                       pixel(*CentreOf(drawn, "HandBubble") + Vec2{-385, 0}, bubble);
                       pixel(*CentreOf(drawn, "HandPicture") + Vec2{0, 10}, hand);
                       pixel(*CentreOf(drawn, "HandBubbleTail"), tail);
                       // The last slot in use follows from the word's length: a word of six
                       // letters ends at slot 5.
                       const std::size_t last = play.Data->ActualWord.size() - 1;
                       pixel(play.RepButton[last]->worldPosition(), lastSlot);
                   });
    ASSERT_TRUE(button && bubble && hand && tail && lastSlot);
    EXPECT_TRUE(IsAccentOrange(*button)) << "the orange hint button shows through the hand";
    EXPECT_TRUE(IsPanelWhite(*bubble)) << "the speech bubble";
    EXPECT_TRUE(IsPanelWhite(*tail)) << "the bubble's tail";
    EXPECT_TRUE(hand->r > 200 && hand->g > 150 && hand->b < 120) << "the yellow hand";
    EXPECT_FALSE(IsGold(*lastSlot)) << "the last letter is left to find";
}

// With no level solved, the first two letters are given, the third is open, and the place where
// the hint button would be stays empty.
TEST_F(VirtualDisplay, AModesFirstLevelShowsItsGivenLettersInGoldAndNoHintButton) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    std::optional<Rgba> given0, given1, open, below;
    ShootEasyLevel(options_, 0, std::string(QUORP_BINARY_DIR) + "/desktop_hint_letters.png",
                   [&](DesktopFrame& drawn, GamePlay& play) {
                       auto pixel = [&](Vec2 at, std::optional<Rgba>& out) {
                           if (Result<Rgba> got = drawn.PixelAt(at)) out = *got;
                       };
                       // Upper left of the face, clear of the letter.
                       pixel(play.RepButton[0]->worldPosition() + Vec2{-38, 38}, given0);
                       pixel(play.RepButton[1]->worldPosition() + Vec2{-38, 38}, given1);
                       pixel(play.RepButton[2]->worldPosition() + Vec2{-38, 38}, open);
                       // The same offset as for the hint button in the tutorial test, where it
                       // finds orange; here the place must show something else.
                       pixel(play.HintCenter->worldPosition() + Vec2{-230, -30}, below);
                   });
    ASSERT_TRUE(given0 && given1 && open && below);
    EXPECT_TRUE(IsGold(*given0)) << "a given letter's gold tile";
    EXPECT_TRUE(IsGold(*given1));
    EXPECT_FALSE(IsGold(*open)) << "the third slot is the player's";
    EXPECT_FALSE(IsAccentOrange(*below)) << "no hint button on a mode's first level";
}

// The bonus menu over the first level of the easy mode, with `stars`; `shoot` sees its first frame
// after the fade-in.
void RunWithTheBonusMenu(const LaunchOptions& options, int stars,
                         const std::function<void(DesktopFrame&)>& shoot) {
    std::int64_t openedAt = -1;
    bool shot = false;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& drawn) {
        Engine& engine = drawn.engine();
        if (drawn.number() == 3) {
            // Set before the puzzle and its menu are created, so both start out with this number
            // of stars.
            engine.game().progress.GlobalStars = stars;
            return OpenTheEasyMode(engine);
        }
        Element* screen = engine.FindWithTag("GamePlay");
        GamePlay* play = screen ? screen->GetComponent<GamePlay>() : nullptr;
        if (!play || !play->started() || !play->LvlImg->image->sprite) return drawn.number() < 300;
        // Opens the menu once and remembers the frame. The shot follows 40 frames later, when the
        // fade-in is over.
        if (openedAt < 0) {
            play->hints().launchIndice();
            openedAt = drawn.number();
            return true;
        }
        if (drawn.number() < openedAt + 40) return true;
        shoot(drawn);
        shot = true;
        return false;
    };
    ASSERT_EQ(RunDesktop(options, GameApp(), extras), 0);
    EXPECT_TRUE(shot);
}

// Grey means that the strongest and weakest channels are less than 30 apart, with red between 91
// and 234 to leave out near black and near white. For example 150, 155, 165 passes with a spread
// of 15; orange fails on its spread.
bool IsGrey(Rgba c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 30 && c.r > 90 && c.r < 235;
}

// Runs the menu twice, with enough stars and with too few. The label of the letter offer changes
// between the runs, while the colours of the offers must not.
TEST_F(VirtualDisplay, TheBonusMenuOffersTheHintsForStarsAndGreysTheVideosThatAreNotThere) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    options_.adsFailRate = 1;  // no video ever loads
    struct Shot {
        int stars;
        const char* file;
        const char* letterLabel;
    };
    // The letter costs 44 stars: 200 cover it and the label names the price, while 10 do not and
    // the label says so.
    for (const Shot& c : {Shot{200, "/desktop_bonus_menu.png", "Reveal a letter: 44 stars"},
                          Shot{10, "/desktop_bonus_menu_few_stars.png", "Not enough stars"}}) {
        // Declared inside the loop, so a sample from the first run cannot fill a gap in the
        // second.
        std::map<std::string, Rgba> seen;
        std::string letterLabel;
        RunWithTheBonusMenu(options_, c.stars, [&](DesktopFrame& frame) {
            EXPECT_TRUE(frame.SaveScreenshot(std::string(QUORP_BINARY_DIR) + c.file).ok());
            // The label is found by its element's name, Star, and its text is copied before the
            // run ends.
            letterLabel = frame.engine().root().FindDescendant("Star")->text->text;
            // Each offer is looked at on its face below the end of its label, clear of its icon.
            seen = PixelsAt(frame,
                            {
                                {"panel", *CentreOf(frame, "Divider") + Vec2{-420, 0}},
                                {"backdrop", {0, -880}},
                                {"ribbon", *CentreOf(frame, "Ribbon") + Vec2{-300, 60}},
                                {"letter for stars", *CentreOf(frame, "BtnInd") + Vec2{300, -45}},
                                {"zoom-out for stars", *CentreOf(frame, "BtnZoom") + Vec2{300, -45}},
                                {"letter for a video", *CentreOf(frame, "RewardBtn") + Vec2{300, -45}},
                                {"zoom-out for a video", *CentreOf(frame, "rewardedZoom") + Vec2{300, -45}},
                                {"bulb", *CentreOf(frame, "BtnIndIcon") + Vec2{0, 12}},
                                {"back", *CentreOf(frame, "BackBtn") + Vec2{200, 0}},
                            });
        });
        ASSERT_EQ(seen.size(), 9u) << c.file;
        EXPECT_EQ(letterLabel, c.letterLabel);
        EXPECT_TRUE(IsPanelWhite(seen["panel"])) << c.file;
        EXPECT_TRUE(IsDeepBlue(seen["backdrop"])) << c.file;
        EXPECT_LT(seen["backdrop"].b, 80) << "the backdrop dims the puzzle";
        EXPECT_TRUE(IsAccentOrange(seen["ribbon"])) << c.file;
        // The offers for stars stay live even with too few stars; there is no video to offer.
        EXPECT_TRUE(IsAccentOrange(seen["letter for stars"])) << c.file;
        EXPECT_TRUE(IsAccentOrange(seen["zoom-out for stars"])) << c.file;
        // No video loads in either run, so both video offers must be grey whatever the number of
        // stars.
        EXPECT_TRUE(IsGrey(seen["letter for a video"])) << c.file;
        EXPECT_TRUE(IsGrey(seen["zoom-out for a video"])) << c.file;
        EXPECT_TRUE(IsGold(seen["bulb"])) << c.file;
        EXPECT_TRUE(IsPanelWhite(seen["back"])) << c.file;
    }
}

// A start that fails on the font must report it twice, on the error stream and through the error
// callback, and must do so before a frame is drawn or the data folder is made.
TEST_F(VirtualDisplay, AMissingFontStopsStartUpNamingThePathAndTheSetup) {
    DesktopRunExtras extras;
    extras.fontPath = "/nonexistent/fonts/DejaVuSans.ttf";
    std::vector<std::string> shown;
    extras.showError = [&](const std::string& message) { shown.push_back(message); };
    bool ran = false;
    // Must not be called at all; if it were, the flag would show it and the run would end after
    // one frame.
    extras.afterFrame = [&](DesktopFrame&) {
        ran = true;
        return false;
    };
    ::testing::internal::CaptureStderr();
    // The run has to lie between starting and ending the capture, since what is printed outside it
    // is not in the message.
    int code = RunDesktop(options_, sample::SampleApp(), extras);
    std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_FALSE(ran);
    EXPECT_NE(message.find("/nonexistent/fonts/DejaVuSans.ttf"), std::string::npos) << message;
    EXPECT_NE(message.find("scripts/setup"), std::string::npos) << message;
    ASSERT_EQ(shown.size(), 1u) << "the player who started it from the desktop's menu sees it too";
    // Finding the text at position 0 makes this a test of how the message begins, not merely of
    // what it contains.
    EXPECT_EQ(shown[0].rfind("Quorp could not start: ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("/nonexistent/fonts/DejaVuSans.ttf"), std::string::npos) << shown[0];
    EXPECT_FALSE(fs::exists(data_)) << "nothing is created before the checks pass";
}

TEST_F(VirtualDisplay, ABrokenLayoutStopsStartUpWithAMessageNamingFileAndLine) {
    // The copy lies beside the data folder and not in it, because the test ends by checking that
    // the data folder was never created.
    const fs::path assets = data_.string() + "-assets";
    fs::copy(options_.assets, assets, fs::copy_options::recursive);
    // The misspelt attribute stands on the second line of the file, which is where the 2 in the
    // expected message comes from.
    testing::WriteText(assets / "screens/SampleBroken.xml",
                       "<template name=\"SampleBroken\">\n<element name=\"SampleBroken\" sise=\"1 1\"/>\n"
                       "</template>\n");
    options_.assets = assets.string();
    std::vector<std::string> shown, logged;
    bool ran = false;
    DesktopRunExtras extras;
    extras.showError = [&](const std::string& message) { shown.push_back(message); };
    extras.log = [&](const std::string& line) { logged.push_back(line); };
    extras.afterFrame = [&](DesktopFrame&) {
        ran = true;
        return false;
    };
    const int code = RunDesktop(options_, sample::SampleApp(), extras);
    // TearDown removes just the data folder, so the copy is removed here, ahead of the ASSERT that
    // could leave the test early.
    fs::remove_all(assets);
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(ran);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find((assets / "screens/SampleBroken.xml").string() + ":2: "), std::string::npos)
        << shown[0];
    EXPECT_NE(shown[0].find("unknown attribute 'sise'"), std::string::npos) << shown[0];
    // The log must hold the same single message that was shown, with nothing before or after it.
    EXPECT_EQ(logged, shown);
    EXPECT_FALSE(fs::exists(data_)) << "nothing is written before the layouts pass";
}

// Lets an error escape while the game is running and checks what is left behind: one message, the
// preferences written, and the earlier save untouched.
TEST_F(VirtualDisplay, AnErrorEscapingAFrameIsShownAndThePreferencesAreWritten) {
    const fs::path assets = data_.string() + "-assets";
    testing::WriteBreakingAssets(assets);
    options_.assets = assets.string();
    fs::create_directories(data_);
    // A recognisable text in place of a save, so that any rewriting of the file during the failed
    // run would show.
    testing::WriteText(data_ / "Zorvalinthas.dat", "the last save point");
    std::vector<std::string> shown, logged;
    DesktopRunExtras extras;
    extras.showError = [&](const std::string& message) { shown.push_back(message); };
    extras.log = [&](const std::string& line) { logged.push_back(line); };
    // The error is expected well within this limit. Without it the run would end at frame 100, and
    // the exit code and the message would then fail the test.
    extras.afterFrame = [&](DesktopFrame& frame) { return frame.number() < 100; };
    const int code = RunDesktop(options_, testing::BreakingApp(), extras);
    fs::remove_all(assets);
    EXPECT_EQ(code, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], std::string("Quorp has stopped: ") + testing::kBreakMessage);
    // The log may hold other lines as well, so the message is searched for and not compared with
    // the whole log.
    EXPECT_NE(std::find(logged.begin(), logged.end(), shown[0]), logged.end());
    // The whole file is compared, so the value set before the error must have been saved and
    // nothing else added.
    EXPECT_EQ(testing::ReadText(data_ / "prefs.txt"), "BeforeTheBreak=1\n");
    // Stopping on an error saves the preferences but must not write a new save over the last one.
    EXPECT_EQ(testing::ReadText(data_ / "Zorvalinthas.dat"), "the last save point");
}

}  // namespace
}  // namespace quorp
