// Modal dialogs: while one is open, the screens under it get no taps and no keys.
#include <string>

#include "engine/layers.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"

namespace quorp::engine_test {
namespace {

// Checks how a modal screen cuts off input to the screens below it. The fixture opens a puzzle
// with a key and, over it, a smaller modal dialog with its own button. Every screen carries a
// `Recorder`, and all of them write to one log: the argument for a pressed button, "key " and the
// element's name for a key. The order and content of that log show which screens were reached.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    bool takesKeys = false;
    void Press(const std::string& argument) { log->push_back(argument); }
    bool OnKey(const KeyPress&) override {
        log->push_back("key " + element().name);
        return takesKeys;
    }
    static void Describe(Describer<Recorder>& d) { d.Handler("Press", &Recorder::Press); }
};

class ModalTest : public EngineTest {
  protected:
    ComponentClass recorderClass;
    std::vector<std::string> log;
    Element* puzzle = nullptr;
    Element* dialog = nullptr;

    // The handler is described first, because `AddButton` looks it up. A screen must also come
    // from `AddScreen` before it gets buttons, since they are aimed at its `Recorder`.
    void SetUp() override {
        Describer<Recorder> describer(recorderClass);
        Recorder::Describe(describer);
        puzzle = &AddScreen("Puzzle", {kCanvasWidth, kCanvasHeight});
        AddButton(*puzzle, "Key", {0, -600});
        // A panel with no backdrop: its rectangle alone would leave the key free.
        dialog = &AddScreen("Dialog", {600, 400});
        // The dialog covers y -200 to 200 and the key lies around y -600, so only this flag can
        // keep a tap from the key.
        dialog->modal = true;
        AddButton(*dialog, "Ok", {0, 0});
    }
    Element& AddScreen(std::string name, Vec2 size) {
        Element& screen = Add(name, nullptr, {}, size);
        Attach<Recorder>(screen).log = &log;
        return screen;
    }
    Element& AddButton(Element& screen, std::string name, Vec2 position) {
        Element& button = Add(name, &screen, position, {200, 200});
        button.image = Picture("key");
        Button& pressable = button.button.emplace();
        pressable.handler = "Press";
        // The name doubles as the argument, so a press logs which button it was. It is moved only
        // here, after `Add` has been given its own copy.
        pressable.argument = std::move(name);
        // Needs a `Recorder` on the screen; the pointer is used unchecked.
        pressable.target = screen.GetComponent<Recorder>()->handle();
        pressable.binding = recorderClass.FindHandler("Press");
        return button;
    }
};

// A tap outside the dialog finds nothing at all, not even the dialog, while the dialog's own
// button still works.
TEST_F(ModalTest, TakesTheTapsOutsideItAndItsOwn) {
    EXPECT_EQ(engine.HitTest({0, -600}), nullptr);
    EXPECT_EQ(engine.Tap({0, -600}), nullptr);
    EXPECT_NE(engine.Tap({0, 0}), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"Ok"});
}

// The dialog's recorder doesn't take the key, so the result is false, yet the puzzle must not be
// offered it.
TEST_F(ModalTest, KeysItLeavesDoNotReachTheScreensUnderIt) {
    EXPECT_FALSE(engine.Key({KeyPress::Kind::Character, U'a'}));
    EXPECT_EQ(log, std::vector<std::string>{"key Dialog"});
}

struct OpenCase {
    const char* what;
    void (*close)(Engine& engine, Element& dialog);
};

class ModalClosedTest : public ModalTest, public ::testing::WithParamInterface<OpenCase> {};

// No frame runs after `close`, so a destroyed dialog is still in the tree here and must already
// have stopped blocking. The key comes before the tap, hence "key Puzzle" before "Key", and the
// dialog itself logs nothing.
TEST_P(ModalClosedTest, LetsInputThroughOnceItIsNoLongerLive) {
    GetParam().close(engine, *dialog);
    EXPECT_FALSE(engine.Key({KeyPress::Kind::Escape}));
    engine.Tap({0, -600});
    EXPECT_EQ(log, (std::vector<std::string>{"key Puzzle", "Key"})) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ModalClosedTest,
                         ::testing::Values(OpenCase{"closing", [](Engine& e, Element& d) { e.Destroy(d); }},
                                           OpenCase{"hidden",
                                                    [](Engine&, Element& d) { d.SetActive(false); }}),
                         quorp::testing::CaseName());

TEST_F(ModalTest, ScreensAboveItStillTakeInput) {
    // One opened after the dialog, and one opened before it on a higher layer.
    Element& banner = AddScreen("Banner", {kCanvasWidth, 200});
    // The layer alone keeps the banner above the dialog once the dialog is moved behind it in the
    // tree order.
    banner.layer = kAdsLayer;
    AddButton(banner, "Ad", {-400, 0});
    // Puts the dialog after the banner, as if the banner had been opened first. "Later" is added
    // after this and so comes above the dialog by tree order.
    dialog->SetAsLastSibling();
    Element& later = AddScreen("Later", {kCanvasWidth, kCanvasHeight});
    AddButton(later, "Toast", {300, 700});

    engine.Tap({-400, 0});
    engine.Tap({300, 700});
    engine.Tap({0, -600});  // the key under the dialog
    // The key goes down from the top: the banner by its layer, then "Later", then the dialog,
    // where it stops although nobody took it. The puzzle is missing from the log for both the tap
    // and the key.
    EXPECT_FALSE(engine.Key({KeyPress::Kind::Escape}));
    EXPECT_EQ(log, (std::vector<std::string>{"Ad", "Toast", "key Banner", "key Later", "key Dialog"}));
}

}  // namespace
}  // namespace quorp::engine_test
