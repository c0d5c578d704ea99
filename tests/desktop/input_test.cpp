/*
 * Hand-built SDL events go straight into the desktop input handler, with no window opened, and the
 * tests compare what comes out of its callbacks. A recorder owns the handler and keeps its output
 * in call order: presses and releases in canvas units, keys, pauses and counts. Window metrics go
 * in with each event because the same point can lie on the canvas in one window and on a bar in
 * another. The handler remembers focus and minimising between events, so a test or case starts
 * with a fresh recorder.
 */
#include "platform/desktop/desktop_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace quorp {
namespace {

// Width and height in window points, then in output pixels; equal pairs mean no high-DPI scaling.
// The canvas is 1080 x 1920 units with its origin at the centre and y up, so this window shows it
// at half size without bars, and one point is two units.
constexpr WindowMetrics kDefaultWindow{540, 960, 540, 960};

// The callbacks capture this, so a recorder must stay where it was built: a copy's handler would
// still write into the original. The handler comes last so that the lists it fills exist before it
// and outlive it.
struct Recorder {
    std::vector<Vec2> presses;
    std::vector<std::optional<Vec2>> releases;
    std::vector<KeyPress> keys;
    std::vector<bool> pauses;
    int quits = 0;
    int fullscreenToggles = 0;
    DesktopInput input{InputSink{
        .press = [this](Vec2 p) { presses.push_back(p); },
        .release = [this](std::optional<Vec2> p) { releases.push_back(p); },
        .key = [this](const KeyPress& k) { keys.push_back(k); },
        .pause = [this](bool paused) { pauses.push_back(paused); },
        .quit = [this] { ++quits; },
        .vibrationDevicesChanged = {},
        .toggleFullscreen = [this] { ++fullscreenToggles; },
    }};
};

// The event starts zeroed, so a field not set here reads as 0. A which of 0 stands for an ordinary
// mouse; SDL_TOUCH_MOUSEID marks a click that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event MouseDown(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    return Mouse(SDL_MOUSEBUTTONDOWN, x, y, button, which);
}

SDL_Event MouseUp(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    return Mouse(SDL_MOUSEBUTTONUP, x, y, button, which);
}

// SDL gives finger positions as fractions of the window, not as points: 0.25 of a 540 wide window
// is point 135.
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copying one byte less than the array holds leaves the zeroed last byte as terminator, even
    // for text that is too long.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// No modifier is set, so a test that needs Alt adds it to the returned event.
SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Window(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    return e;
}

TEST(DesktopInput, ClicksAndFingersPressAndReleaseInCanvasUnits) {
    Recorder r;
    r.input.Handle(MouseDown(270, 480), kDefaultWindow);
    r.input.Handle(MouseUp(270, 480), kDefaultWindow);
    r.input.Handle(Finger(SDL_FINGERDOWN, 0.25f, 0.25f), kDefaultWindow);
    r.input.Handle(Finger(SDL_FINGERUP, 0.75f, 0.25f), kDefaultWindow);
    // The finger goes down at point (135, 240), which is 135 left of and 240 above the centre
    // (270, 480); doubled, that is (-270, 480).
    EXPECT_EQ(r.presses, (std::vector<Vec2>{{0, 0}, {-270, 480}}));
    EXPECT_EQ(r.releases, (std::vector<std::optional<Vec2>>{Vec2{0, 0}, Vec2{270, 480}}));
}

TEST(DesktopInput, AReleaseOverABarIsAReleaseOffTheCanvas) {
    Recorder r;
    // The canvas takes 540 of the 1000 points, leaving bars of 230 on either side: x 500 is the
    // centre and x 20 is on the left bar.
    const WindowMetrics wide{1000, 960, 1000, 960};
    r.input.Handle(MouseDown(500, 480), wide);
    r.input.Handle(MouseUp(20, 480), wide);
    EXPECT_EQ(r.presses.size(), 1u);
    // The release still arrives, without a position, so a press that began on the canvas gets its
    // end.
    EXPECT_EQ(r.releases, (std::vector<std::optional<Vec2>>{std::nullopt}));
}

TEST(DesktopInput, IgnoresOtherButtonsTouchEchoesAndBars) {
    Recorder r;
    r.input.Handle(MouseDown(270, 480, SDL_BUTTON_RIGHT), kDefaultWindow);
    r.input.Handle(MouseUp(270, 480, SDL_BUTTON_RIGHT), kDefaultWindow);
    // SDL repeats every touch as a mouse click; the finger events count already.
    r.input.Handle(MouseDown(270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), kDefaultWindow);
    r.input.Handle(MouseUp(270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), kDefaultWindow);
    // A press on a bar is dropped altogether, unlike a release there, which is reported without a
    // position.
    r.input.Handle(MouseDown(20, 480), WindowMetrics{1000, 960, 1000, 960});
    EXPECT_TRUE(r.presses.empty());
    EXPECT_TRUE(r.releases.empty());
}

TEST(DesktopInput, TypingBecomesKeys) {
    Recorder r;
    // One text event can carry several characters of more than one byte: these three UTF-8 bytes
    // must become two key presses.
    r.input.Handle(Text("aé"), kDefaultWindow);
    r.input.Handle(Text("œßñã"), kDefaultWindow);
    r.input.Handle(KeyDown(SDLK_BACKSPACE), kDefaultWindow);
    // Backspace is the one key here whose repeats count, so holding it goes on deleting.
    r.input.Handle(KeyDown(SDLK_BACKSPACE, true), kDefaultWindow);
    r.input.Handle(KeyDown(SDLK_ESCAPE), kDefaultWindow);
    r.input.Handle(KeyDown(SDLK_ESCAPE, true), kDefaultWindow);  // held Escape backs out once
    r.input.Handle(KeyDown(SDLK_RETURN), kDefaultWindow);
    r.input.Handle(KeyDown(SDLK_KP_ENTER, true), kDefaultWindow);  // held Enter presses once
    r.input.Handle(KeyDown(SDLK_a), kDefaultWindow);               // letters come as text input
    std::u32string characters;
    std::vector<KeyPress::Kind> kinds;
    for (const KeyPress& k : r.keys) {
        kinds.push_back(k.kind);
        if (k.kind == KeyPress::Kind::Character) characters.push_back(k.character);
    }
    EXPECT_EQ(characters, U"aéœßñã");
    using K = KeyPress::Kind;
    // Ten keys come from nine events: six characters out of two texts, two Backspaces, one Escape
    // and one Enter. The repeats of Escape and Enter and the plain letter key add nothing.
    EXPECT_EQ(kinds, (std::vector<K>{K::Character, K::Character, K::Character, K::Character, K::Character,
                                     K::Character, K::Backspace, K::Backspace, K::Escape, K::Enter}));
}

TEST(DesktopInput, F11AndAltEnterToggleFullscreenOncePerPress) {
    Recorder r;
    SDL_Event altEnter = KeyDown(SDLK_RETURN);
    altEnter.key.keysym.mod = KMOD_LALT;
    for (const SDL_Event& e : {KeyDown(SDLK_F11), KeyDown(SDLK_F11, true), altEnter, KeyDown(SDLK_RETURN)}) {
        r.input.Handle(e, kDefaultWindow);
    }
    // One toggle comes from the first F11 and one from Alt+Enter; the repeated F11 adds none.
    EXPECT_EQ(r.fullscreenToggles, 2);
    // Alt+Enter is only the toggle; a plain Enter is a key of its own.
    ASSERT_EQ(r.keys.size(), 1u);
    EXPECT_EQ(r.keys[0].kind, KeyPress::Kind::Enter);
}

TEST(DesktopInput, QuitEventAsksToQuit) {
    Recorder r;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    r.input.Handle(quit, kDefaultWindow);
    EXPECT_EQ(r.quits, 1);
}

// The pauses are the calls expected in order, true for going to the background and false for
// coming back; an empty list means no call.
struct LifecycleCase {
    const char* what;
    std::vector<Uint8> events;
    std::vector<bool> pauses;
};

// The game counts as in the foreground only while it is focused and not minimised, and a call is
// made only when that changes. Lost, minimised, restored, gained therefore gives true at the first
// event and false at the last, with nothing between.
TEST(DesktopInput, BackgroundAndForegroundReachTheEngineOncePerChange) {
    const LifecycleCase cases[] = {
        {"minimise then restore (focus goes and comes too)",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED},
         {true, false}},
        {"focus lost and gained", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {true, false}},
        {"repeated focus loss", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST}, {true}},
        {"restored but still unfocused",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED},
         {true}},
        {"focus gained while in the foreground", {SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
        {"moves and resizes", {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_SIZE_CHANGED}, {}},
    };
    for (const LifecycleCase& c : cases) {
        // A new handler starts in the foreground, so no case inherits a pause from the one before.
        Recorder r;
        for (Uint8 event : c.events) r.input.Handle(Window(event), kDefaultWindow);
        EXPECT_EQ(r.pauses, c.pauses) << c.what;
    }
}

}  // namespace
}  // namespace quorp
