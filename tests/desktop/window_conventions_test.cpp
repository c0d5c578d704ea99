// What the game's window does on the desktop: its name and icon, its place kept for the next start,
// the hand over buttons, the sounds held while minimised, and one window per data folder.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/desktop/desktop_runner.h"
#include "tests/desktop/virtual_display.h"
#include "tests/sample/sample_app.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

using namespace desktop_test;

// The output of a command, "" when it cannot run.
std::string OutputOf(const std::string& command) {
    std::string output;
    // popen runs the command through a shell, so a missing program still gives a pipe, only with
    // nothing to read from it. Both that and a failed popen end in "".
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // fread gives a short count for the last piece and 0 at the end. Appending by that count,
        // not as a C string, keeps zero bytes in the output.
        for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

// The title and the icon are read inside the third frame, while the window still exists, and
// checked once RunDesktop has returned.
TEST_F(VirtualDisplay, TheWindowHasTheGamesNameAndIcon) {
    // The sample's assets with the game's icon among them.
    testing::TempFolder folder;
    const fs::path assets = folder.path() / "assets";
    fs::copy(options_.assets, assets, fs::copy_options::recursive);
    // copy_file does not make missing parent folders, so they have to be there first. Folders that
    // already came with the copied assets are no error.
    fs::create_directories(assets / "streamingAssetsPath/Ui");
    fs::copy_file(fs::path(QUORP_BINARY_DIR) / "assets/streamingAssetsPath/Ui/AppIcon128.png",
                  assets / "streamingAssetsPath/Ui/AppIcon128.png");
    options_.assets = assets.string();
    std::string title, iconProperty;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& frame) {
        if (frame.number() < 3) return true;
        title = SDL_GetWindowTitle(frame.window());
        iconProperty = OutputOf("xprop -name Quorp _NET_WM_ICON 2>/dev/null");
        return false;
    };
    ASSERT_EQ(RunDesktop(options_, sample::SampleApp(), extras), 0);
    EXPECT_EQ(title, "Quorp");
    // The skip stands after the title check, so the name is still tested on a machine without
    // xprop.
    if (FindOnPath("xprop").empty()) GTEST_SKIP() << "xprop is not installed";
    EXPECT_NE(iconProperty.find("Icon (128 x 128)"), std::string::npos) << iconProperty.substr(0, 200);
}

// Three runs share one data folder. The first moves the window and leaves its placement file
// behind, the second must open from that file, and the third gets a file written by hand.
TEST_F(VirtualDisplay, TheWindowOpensWhereAndAsLargeAsItWasLeft) {
    DesktopRunExtras first;
    first.afterFrame = [&](DesktopFrame& frame) {
        if (frame.number() == 2) {
            SDL_SetWindowSize(frame.window(), 360, 640);
            SDL_SetWindowPosition(frame.window(), 60, 80);
        }
        // The run goes on to frame 10 so that the new size and place, asked for in frame 2, have
        // taken effect before the window closes.
        return frame.number() < 10;
    };
    ASSERT_EQ(RunDesktop(options_, sample::SampleApp(), first), 0);
    EXPECT_EQ(testing::ReadText(data_ / kWindowPlacementFileName), "60 80 360 640\n");

    int x = 0, y = 0, width = 0, height = 0;
    DesktopRunExtras second;
    second.afterFrame = [&](DesktopFrame& frame) {
        // Each frame overwrites the four values, so the last frame's reading is the one checked.
        // The third run uses the same callback and replaces them again.
        SDL_GetWindowPosition(frame.window(), &x, &y);
        SDL_GetWindowSize(frame.window(), &width, &height);
        return frame.number() < 3;
    };
    ASSERT_EQ(RunDesktop(options_, sample::SampleApp(), second), 0);
    EXPECT_EQ(width, 360);
    EXPECT_EQ(height, 640);
    EXPECT_EQ(x, 60);
    EXPECT_EQ(y, 80);

    // A place off the only display: the window opens centred at its default size.
    testing::WriteText(data_ / kWindowPlacementFileName, "3000 2000 360 640\n");
    ASSERT_EQ(RunDesktop(options_, sample::SampleApp(), second), 0);
    EXPECT_EQ(width, kDefaultWindowWidth);
    EXPECT_EQ(height, kDefaultWindowHeight);
    // Centred comes to 0, 0 here because the default size fills the virtual display.
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

// Where a window is and how large, in points.
struct Placed {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    // The defaulted comparison takes in all five fields, so a window at the right place but still
    // full screen is not equal.
    friend bool operator==(const Placed&, const Placed&) = default;
};
// GoogleTest finds this by argument lookup when a comparison fails, so it must stay in the
// namespace of Placed.
void PrintTo(const Placed& p, std::ostream* out) {
    *out << p.x << " " << p.y << " " << p.width << "x" << p.height << (p.fullscreen ? " full screen" : "");
}
Placed PlacedNow(SDL_Window* window) {
    Placed p;
    SDL_GetWindowPosition(window, &p.x, &p.y);
    SDL_GetWindowSize(window, &p.width, &p.height);
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so a result other
    // than 0 means either kind of full screen.
    p.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    return p;
}
// SDL copies the event into its queue, so the key is acted on when the game next handles events,
// not by the time this returns. A pushed event leaves SDL's own keyboard state alone: the
// modifiers travel only in keysym.mod.
void PressKey(SDL_Window* window, SDL_Keycode key, Uint16 modifiers) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(window);
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

// The virtual display runs no window manager: the game itself must bring the window back.
TEST_F(VirtualDisplay, F11AndAltEnterComeBackFromTheFullScreenToTheFormerPlace) {
    struct Toggle {
        const char* name;
        SDL_Keycode key;
        Uint16 modifiers;
    };
    // Each shortcut gets a run of its own. The window is placed in frame 2 and measured in frame
    // 8, just before the first press; frame 20 measures full screen and presses again, and frame
    // 32 measures the return. The gaps give each change time to settle.
    for (const Toggle& toggle :
         {Toggle{"F11", SDLK_F11, KMOD_NONE}, Toggle{"Alt+Enter", SDLK_RETURN, KMOD_LALT}}) {
        SCOPED_TRACE(toggle.name);
        Placed before, full, after;
        DesktopRunExtras extras;
        extras.afterFrame = [&](DesktopFrame& frame) {
            SDL_Window* window = frame.window();
            if (frame.number() == 2) {
                SDL_SetWindowSize(window, 360, 640);
                SDL_SetWindowPosition(window, 60, 80);
            }
            if (frame.number() == 8) {
                before = PlacedNow(window);
                PressKey(window, toggle.key, toggle.modifiers);
            }
            if (frame.number() == 20) {
                full = PlacedNow(window);
                PressKey(window, toggle.key, toggle.modifiers);
            }
            if (frame.number() == 32) after = PlacedNow(window);
            return frame.number() < 32;
        };
        ASSERT_EQ(RunDesktop(options_, sample::SampleApp(), extras), 0);
        EXPECT_EQ(before, (Placed{60, 80, 360, 640, false}));
        EXPECT_EQ(full, (Placed{0, 0, 540, 960, true}));
        EXPECT_EQ(after, before);
    }
}

// The canvas is never smaller than 270 x 480: a window made smaller keeps that, and a place kept
// smaller than that opens grown.
TEST_F(VirtualDisplay, TheWindowIsNeverSmallerThanAQuarterOfTheCanvas) {
    int width = 0, height = 0, minimumWidth = 0, minimumHeight = 0;
    bool shrink = true;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& frame) {
        if (shrink && frame.number() == 2) SDL_SetWindowSize(frame.window(), 200, 300);
        SDL_GetWindowSize(frame.window(), &width, &height);
        SDL_GetWindowMinimumSize(frame.window(), &minimumWidth, &minimumHeight);
        return frame.number() < 8;
    };
    ASSERT_EQ(RunDesktop(options_, sample::SampleApp(), extras), 0);
    EXPECT_EQ(minimumWidth, 270);
    EXPECT_EQ(minimumHeight, 480);
    EXPECT_EQ(width, 270);
    EXPECT_EQ(height, 480);

    // The callback captured shrink by reference, so the second run skips the resize and shows the
    // size the window opened with.
    shrink = false;
    // Each side is limited by itself: the width 150 grows to 270, while the height 900 is above
    // 480 and stays.
    testing::WriteText(data_ / kWindowPlacementFileName, "60 80 150 900\n");
    ASSERT_EQ(RunDesktop(options_, sample::SampleApp(), extras), 0);
    EXPECT_EQ(width, 270);
    EXPECT_EQ(height, 900);
}

TEST_F(VirtualDisplay, TheHandShowsOverAButtonAndTheArrowElsewhere) {
    // An empty optional equals neither true nor false, so a run that ends before a reading, as
    // when there is no Tile, fails both checks.
    std::optional<bool> handOverTile, handOverNothing;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& frame) {
        const Element* tile = frame.engine().root().FindDescendant("Tile");
        if (!tile) return false;
        // The cursor is read five frames after each move of the pointer, which leaves the game
        // time to change it.
        if (frame.number() == 3) frame.MovePointer(tile->worldRect().center());
        if (frame.number() == 8) {
            handOverTile = frame.showsHandCursor();
            frame.MovePointer({2, 2});
        }
        if (frame.number() == 13) handOverNothing = frame.showsHandCursor();
        return frame.number() < 13;
    };
    ASSERT_EQ(RunDesktop(options_, sample::SampleApp(), extras), 0);
    EXPECT_EQ(handOverTile, true);
    EXPECT_EQ(handOverNothing, false);
}

TEST_F(VirtualDisplay, TheSoundsHoldWhileTheWindowIsMinimised) {
    // Mix_Paused(-1) gives the number of paused channels, so -1 can only mean that no reading was
    // taken.
    int pausedWhileMinimised = -1, pausedWhenBack = -1;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& frame) {
        // The tile's flip sound lasts a quarter of a second: it still plays when the window goes.
        if (frame.number() == 3)
            frame.Click(frame.engine().root().FindDescendant("Tile")->worldRect().center());
        if (frame.number() == 4) frame.Minimise();
        if (frame.number() == 6) {
            pausedWhileMinimised = Mix_Paused(-1);
            // The restore is told to the game as a pushed event, and the count is read again two
            // frames later, once it has been handled.
            SDL_Event restored{};
            restored.window.type = SDL_WINDOWEVENT;
            restored.window.event = SDL_WINDOWEVENT_RESTORED;
            restored.window.windowID = SDL_GetWindowID(frame.window());
            SDL_PushEvent(&restored);
        }
        if (frame.number() == 8) pausedWhenBack = Mix_Paused(-1);
        return frame.number() < 8;
    };
    ASSERT_EQ(RunDesktop(options_, sample::SampleApp(), extras), 0);
    EXPECT_EQ(pausedWhileMinimised, 1) << "the flip sound holds";
    EXPECT_EQ(pausedWhenBack, 0);
}

// The test's own process is the first start and the sample program the second, on the same data
// folder. The first one's log tells that it was raised.
TEST_F(VirtualDisplay, ASecondStartRaisesTheFirstAndEnds) {
    std::vector<std::string> log;
    int secondStatus = -1;
    std::int64_t askedAt = 0;
    DesktopRunExtras extras;
    extras.log = [&](const std::string& line) { log.push_back(line); };
    extras.afterFrame = [&](DesktopFrame& frame) {
        if (frame.number() == 3) {
            const std::string sample = std::string(QUORP_BINARY_DIR) + "/tests/sample/quorp-sample";
            // std::system returns only when the second start has ended, so this frame loop stands
            // still meanwhile and can log the raise only in a later frame.
            secondStatus = std::system((sample + " --data-dir " + data_.string() + " 2>/dev/null").c_str());
            askedAt = frame.number();
        }
        const bool raised =
            std::find(log.begin(), log.end(), "a second start raised the window") != log.end();
        // The run ends as soon as the raise is logged. Otherwise it gives up 60 frames after
        // asking: asked in frame 3, it stops at frame 63, and the last check fails instead of the
        // test hanging.
        return !raised && frame.number() < askedAt + 60;
    };
    ASSERT_EQ(RunDesktop(options_, sample::SampleApp(), extras), 0);
    EXPECT_EQ(secondStatus, 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "a second start raised the window"), log.end());
}

}  // namespace
}  // namespace quorp
