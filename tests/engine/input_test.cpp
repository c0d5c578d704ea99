// Taps through hit-testing, typed keys and going to the background.
#include <string>

#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"

namespace quorp::engine_test {
namespace {

// Drives the engine's input by hand and checks who receives it. A pointer position is hit-tested
// to the topmost element, and the button found there calls a handler on a `Board`, which records
// the argument. Keys and pauses go to components through `OnKey` and `OnApplicationPause` instead.
// Direct calls such as `Tap` and `Key` act at once, while the `Post...` calls wait for the next
// `RunFrames`. Many tests depend on that difference, because an element passed to `Destroy` stays
// in the tree until the frame ends.
struct Board : Component {
    std::vector<std::string> pressed;
    void Press(const std::string& argument) { pressed.push_back(argument); }
    static void Describe(Describer<Board>& d) { d.Handler("Press", &Board::Press); }
};

// Gives each test a canvas-sized screen with a `Board` on it and a way to add buttons bound to
// that board. The screen itself has no picture, so a tap beside the buttons hits nothing.
class TapTest : public EngineTest {
  protected:
    ComponentClass boardClass;
    Board* board = nullptr;
    Element* screen = nullptr;

    // The handler must be described before any button is added, because `AddButton` looks up
    // "Press" in `boardClass`. The board must exist by then too, since the button stores its
    // handle.
    void SetUp() override {
        Describer<Board> describer(boardClass);
        Board::Describe(describer);
        screen = &Add("Screen", nullptr, {}, {kCanvasWidth, kCanvasHeight});
        board = &Attach<Board>(*screen);
    }
    // A button with a picture, bound to Board::Press with `argument`.
    Element& AddButton(std::string name, Vec2 position, std::string argument, Element* parent = nullptr) {
        Element& button = Add(std::move(name), parent ? parent : screen, position, {200, 200});
        // The picture is what takes the hit; with its raycast flag off the button gets no taps, as
        // one of the ignored cases shows.
        button.image = Picture("key");
        Button& pressable = button.button.emplace();
        pressable.handler = "Press";
        pressable.argument = std::move(argument);
        // The target is a handle, so the button doesn't keep the board alive and the press can
        // find out that it is gone.
        pressable.target = board->handle();
        pressable.binding = boardClass.FindHandler("Press");
        return button;
    }
};

// The key covers x 200 to 400 and y -100 to 100, so (300, 50) is inside and the origin is outside.
TEST_F(TapTest, TapOnAButtonCallsItsHandlerWithItsArgument) {
    Element& key = AddButton("Key", {300, 0}, "3");
    EXPECT_EQ(engine.Tap({300, 50}), &key);
    EXPECT_EQ(board->pressed, std::vector<std::string>{"3"});
    EXPECT_EQ(engine.Tap({0, 0}), nullptr);  // beside it
    EXPECT_EQ(board->pressed.size(), 1u);
}

// A quarter turn of the panel carries the key from (200, 0) to (0, 200). The tap must land at the
// new place, and the old one must be empty.
TEST_F(TapTest, AKeyOnATurnedPanelIsTappedWhereItIsShown) {
    Element& panel = Add("Panel", screen, {}, {600, 600});
    panel.localRotation = 90;
    Element& key = AddButton("Key", {200, 0}, "5", &panel);
    // Upright boxes: a key turned with its panel takes taps on the box around it.
    key.localRotation = 45;
    EXPECT_EQ(engine.Tap({0, 200}), &key);
    EXPECT_EQ(engine.Tap({200, 0}), nullptr);
    // The tap is 130 off the key's centre on both axes. The box reaches 100 * sqrt(2), about 141,
    // each way, while the turned square ends where the two offsets add up to 141, and here they
    // add up to 260.
    EXPECT_EQ(engine.Tap({130, 330}), &key);  // in the box (half width 141), off the turned square
    EXPECT_EQ(board->pressed, (std::vector<std::string>{"5", "5"}));
}

TEST_F(TapTest, TapOnALabelInsideAButtonPressesTheButton) {
    Element& key = AddButton("Key", {}, "7");
    Element& label = Add("Letter", &key, {}, {100, 100});
    label.text = Label("A");
    // Makes the label the topmost hit, so `Tap` has to go up from it to the button that holds it.
    label.text->raycastTarget = true;
    EXPECT_EQ(engine.HitTest({0, 0}), &label);
    EXPECT_EQ(engine.Tap({0, 0}), &key);
    EXPECT_EQ(board->pressed, std::vector<std::string>{"7"});
}

// The dialog is added later and so lies above the key. Its picture takes the hit, and with no
// button on it or above it the tap ends there instead of falling through.
TEST_F(TapTest, DialogBackdropTakesTheTapMeantForTheButtonUnderIt) {
    AddButton("Key", {}, "1");
    Element& dialog = Add("Dialog", nullptr, {}, {kCanvasWidth, kCanvasHeight});
    dialog.image = Picture("backdrop");
    EXPECT_EQ(engine.HitTest({0, 0}), &dialog);
    EXPECT_EQ(engine.Tap({0, 0}), nullptr);
    EXPECT_TRUE(board->pressed.empty());
}

// No frame runs in this test, so the dialog is still in the tree for the second key and the tap.
// Both must pass it by because it is closing.
TEST_F(TapTest, AClosingDialogNoLongerTakesTapsOrKeys) {
    AddButton("Key", {}, "1");
    Element& dialog = Add("Dialog", nullptr, {}, {kCanvasWidth, kCanvasHeight});
    dialog.image = Picture("backdrop");
    struct Closer : Component {
        int escapes = 0;
        bool OnKey(const KeyPress&) override {
            ++escapes;
            // Destroys the element from inside its own callback, which works because the element
            // is freed only when the frame ends.
            engine().Destroy(element());
            return true;
        }
    };
    Closer& closer = Attach<Closer>(dialog);
    engine.Key({KeyPress::Kind::Escape});  // closes it; it stays until the frame ends
    EXPECT_FALSE(engine.Key({KeyPress::Kind::Escape}));
    EXPECT_EQ(closer.escapes, 1);
    engine.Tap({0, 0});
    EXPECT_EQ(board->pressed, std::vector<std::string>{"1"});
}

struct IgnoredCase {
    const char* what;
    // Changes one thing about a button that would otherwise work. It is a plain function pointer,
    // so the lambdas passed here can't capture.
    void (*spoil)(Element& button);
};

class IgnoredTapTest : public TapTest, public ::testing::WithParamInterface<IgnoredCase> {};

// Every case taps the middle of the key, so only the spoiled property can explain the missing
// press.
TEST_P(IgnoredTapTest, ButtonIgnoresTheTap) {
    Element& key = AddButton("Key", {}, "1");
    GetParam().spoil(key);
    EXPECT_EQ(engine.Tap({0, 0}), nullptr) << GetParam().what;
    EXPECT_TRUE(board->pressed.empty()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Taps, IgnoredTapTest,
    ::testing::Values(IgnoredCase{"hidden", [](Element& b) { b.SetActive(false); }},
                      IgnoredCase{"parent hidden", [](Element& b) { b.parent()->SetActive(false); }},
                      IgnoredCase{"not interactable", [](Element& b) { b.button->interactable = false; }},
                      IgnoredCase{"collapsed to zero scale",
                                  [](Element& b) {
                                      // The key lies at the origin, so it collapses onto the very
                                      // point that is tapped; the position alone would not rule
                                      // out a hit.
                                      b.localScale = {0, 0, 1};
                                  }},
                      IgnoredCase{"not a raycast target",
                                  [](Element& b) { b.image->raycastTarget = false; }}),
    quorp::testing::CaseName());

TEST_F(TapTest, ButtonWhoseHandlerComponentIsGoneIgnoresTheTap) {
    // The handler's component sits on a panel that something else closes.
    Element& panel = Add("Panel", screen);
    // This reference is good only until the frame below frees the panel, so its `pressed` list is
    // read before `RunFrames`.
    Board& panelBoard = Attach<Board>(panel);
    // Moves the button from the screen's board to the panel's. The binding can stay, because both
    // are of the same component type.
    AddButton("Key", {}, "1").button->target = panelBoard.handle();
    engine.Destroy(panel);
    EXPECT_EQ(engine.Tap({0, 0}), nullptr);  // closing
    EXPECT_TRUE(panelBoard.pressed.empty());
    RunFrames(1);
    EXPECT_EQ(engine.Tap({0, 0}), nullptr);  // gone
    // The press must not fall back to the screen's own board either.
    EXPECT_TRUE(board->pressed.empty());
}

// A disabled button still covers what lies under it: the tap stops at "Above" and never reaches
// "Below", although that one could be pressed.
TEST_F(TapTest, NonInteractableButtonSwallowsTheTapOverAnother) {
    AddButton("Below", {}, "below");
    Element& above = AddButton("Above", {}, "above");
    above.button->interactable = false;
    EXPECT_EQ(engine.Tap({0, 0}), nullptr);
    EXPECT_TRUE(board->pressed.empty());
}

TEST_F(TapTest, MaskClipsTheTapsOfWhatLiesOutsideIt) {
    Element& frame = Add("Frame", screen, {}, {200, 200});
    frame.mask = true;
    // The button reaches x -300 to 300, but the mask lets through only -100 to 100. So 250 is on
    // the button yet clipped, and 50 is on both.
    AddButton("Wide", {}, "wide", &frame).size = {600, 200};
    EXPECT_EQ(engine.Tap({250, 0}), nullptr);
    EXPECT_NE(engine.Tap({50, 0}), nullptr);
    EXPECT_EQ(board->pressed, std::vector<std::string>{"wide"});
}

TEST_F(TapTest, PostedTapRunsAtTheStartOfTheNextFrame) {
    AddButton("Key", {}, "1");
    engine.PostTap({0, 0});
    EXPECT_TRUE(board->pressed.empty());
    RunFrames(1);
    EXPECT_EQ(board->pressed, std::vector<std::string>{"1"});
}

struct PressCase {
    const char* what;
    Vec2 release;
    // Runs between press and release; null when nothing happens in between.
    void (*meanwhile)(Engine& engine, Element& key);
    // Whether the release is expected to press the key.
    bool fires;
};

class PressReleaseTest : public TapTest, public ::testing::WithParamInterface<PressCase> {};

// A press holds the button; the release fires it only where it still would be tapped.
TEST_P(PressReleaseTest, TheReleaseDecides) {
    const PressCase& c = GetParam();
    Element& key = AddButton("Key", {}, "1");
    // Covers x 300 to 500, clear of the key, and is there for the case that slides from one button
    // to the other.
    AddButton("Other", {400, 0}, "other");
    EXPECT_EQ(engine.PointerDown({0, 0}), &key);
    EXPECT_EQ(engine.heldButton(), &key);
    EXPECT_TRUE(board->pressed.empty()) << "nothing fires on the way down";
    if (c.meanwhile) c.meanwhile(engine, key);
    // Compares two booleans, so one line serves both outcomes: the release returns the key exactly
    // when the case expects it to fire.
    EXPECT_EQ(engine.PointerUp(c.release) == &key, c.fires) << c.what;
    EXPECT_EQ(board->pressed, c.fires ? std::vector<std::string>{"1"} : std::vector<std::string>{}) << c.what;
    // The hold ends with the release whether or not it fired, so a failed press can't be completed
    // later.
    EXPECT_EQ(engine.heldButton(), nullptr) << c.what;
    EXPECT_EQ(engine.PointerUp(c.release), nullptr) << c.what << ": a second release fires nothing";
}

// A release counts only if it lands on the button that was pressed, so sliding onto "Other" fires
// neither of the two. The last two cases release on the key's own centre, where only the change
// made in the meantime can stop it.
INSTANTIATE_TEST_SUITE_P(
    Pointer, PressReleaseTest,
    ::testing::Values(PressCase{"released on it", {50, 50}, nullptr, true},
                      PressCase{"slid off and released beside it", {0, 500}, nullptr, false},
                      PressCase{"slid onto another button", {400, 0}, nullptr, false},
                      PressCase{"released off the canvas", {0, 5000}, nullptr, false},
                      PressCase{"turned off while held",
                                {0, 0},
                                [](Engine&, Element& key) { key.button->interactable = false; },
                                false},
                      PressCase{"covered by a dialog while held",
                                {0, 0},
                                [](Engine& engine, Element&) {
                                    // A lambda without captures can't use the fixture's `Add`, so
                                    // the dialog is built and added to the root by hand.
                                    Element& dialog =
                                        engine.root().AddChild(std::make_unique<Element>("Dialog"));
                                    dialog.size = {kCanvasWidth, kCanvasHeight};
                                    dialog.image.emplace();
                                },
                                false}),
    quorp::testing::CaseName());

TEST_F(TapTest, APressOnNothingPressableHoldsNothing) {
    Element& key = AddButton("Key", {}, "1");
    key.button->interactable = false;
    EXPECT_EQ(engine.PointerDown({0, 0}), nullptr);
    EXPECT_EQ(engine.PointerDown({0, 500}), nullptr);
    EXPECT_EQ(engine.heldButton(), nullptr);
}

// The element is freed in the frame, so the engine must have dropped its held button by then, or
// the release would reach an element that no longer exists.
TEST_F(TapTest, AHeldButtonThatIsDestroyedIsLetGo) {
    Element& key = AddButton("Key", {}, "1");
    engine.PointerDown({0, 0});
    engine.Destroy(key);
    RunFrames(1);
    EXPECT_EQ(engine.heldButton(), nullptr);
    EXPECT_EQ(engine.PointerUp(Vec2{0, 0}), nullptr);
    EXPECT_TRUE(board->pressed.empty());
}

TEST_F(TapTest, PostedPressAndReleaseFireOnceInTheFrameOfTheRelease) {
    AddButton("Key", {}, "1");
    engine.PostPointerDown({0, 0});
    RunFrames(1);
    EXPECT_TRUE(board->pressed.empty());
    engine.PostPointerUp(Vec2{0, 0});
    RunFrames(1);
    EXPECT_EQ(board->pressed, std::vector<std::string>{"1"});
    // A release off the canvas lets go of what a later press holds.
    engine.PostPointerDown({0, 0});
    // No position means the pointer was let go off the canvas. Press and release are handled in
    // one frame in the order posted, so the button is held and let go without firing.
    engine.PostPointerUp(std::nullopt);
    RunFrames(1);
    EXPECT_EQ(board->pressed.size(), 1u);
    EXPECT_EQ(engine.heldButton(), nullptr);
}

struct KeyTaker : Component {
    bool takes = false;
    // Must be set before a key arrives, since `OnKey` uses it unchecked.
    std::vector<std::string>* log = nullptr;
    bool OnKey(const KeyPress&) override {
        log->push_back(element().name);
        return takes;
    }
    // One entry for each pause or resume received, in order.
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// "Dialog" is added after "Title", so it is asked first. The hidden child would take part if it
// were active, and its name must stay out of the log. While nobody takes the key it travels on to
// the title; once the dialog takes it, the title no longer hears of it.
TEST_F(EngineTest, KeysGoToTheTopmostScreenFirstAndStopWhenTaken) {
    std::vector<std::string> log;
    Element& title = Add("Title");
    Element& dialog = Add("Dialog");
    Element& hidden = Add("Hidden", &dialog);
    hidden.SetActive(false);
    for (Element* e : {&title, &dialog, &hidden}) Attach<KeyTaker>(*e).log = &log;

    EXPECT_FALSE(engine.Key({KeyPress::Kind::Escape}));
    EXPECT_EQ(log, (std::vector<std::string>{"Dialog", "Title"}));

    title.GetComponent<KeyTaker>()->takes = true;
    dialog.GetComponent<KeyTaker>()->takes = true;
    log.clear();
    EXPECT_TRUE(engine.Key({KeyPress::Kind::Character, U'a'}));
    EXPECT_EQ(log, std::vector<std::string>{"Dialog"});
}

// Both changes are posted before one frame, and both must arrive in order. Collapsing them into
// the final state would hide from components that the program was away at all.
TEST_F(EngineTest, PauseReachesEveryComponentActiveOrNot) {
    std::vector<std::string> log;
    Element& shown = Add("Shown");
    Element& hidden = Add("Hidden");
    hidden.SetActive(false);
    KeyTaker& a = Attach<KeyTaker>(shown);
    KeyTaker& b = Attach<KeyTaker>(hidden);
    engine.PostPause(true);
    engine.PostPause(false);
    RunFrames(1);
    EXPECT_EQ(a.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(b.pauses, (std::vector<bool>{true, false}));
}

struct PauseLogger : Component {
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool paused) override {
        log->push_back(paused ? "component away" : "component back");
    }
};

// The shared log shows the nesting: a trip is delivered in full, listeners in the order added and
// then components, before the next trip begins.
TEST_F(EngineTest, PauseListenersHearEachTripInTheirOrderBeforeTheComponents) {
    std::vector<std::string> log;
    Attach<PauseLogger>(Add("Screen")).log = &log;
    engine.AddPauseListener([&log](bool paused) { log.push_back(paused ? "first away" : "first back"); });
    engine.AddPauseListener([&log](bool paused) { log.push_back(paused ? "second away" : "second back"); });
    engine.PostPause(true);
    engine.PostPause(false);
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first away", "second away", "component away", "first back",
                                             "second back", "component back"}));
}

}  // namespace
}  // namespace quorp::engine_test
