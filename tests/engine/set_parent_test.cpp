// Moving an element to another parent: placement, and what carries on across the move.
#include <stdexcept>
#include <string>

#include "engine/component.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/sequence.h"
#include "tests/engine/engine_fixture.h"

namespace quorp::engine_test {
namespace {

// Shared by several tests: log tells when its sequences resumed, and destroyed counts OnDestroy
// calls in a variable of the test, since the component is gone by the time it is read.
struct Letter : Component {
    std::vector<std::string> log;
    int* destroyed = nullptr;  // outlives the component
    Sequence AtEndOfFrame() {
        co_await EndOfFrame{};
        log.push_back("end of frame " + std::to_string(engine().frameCount()));
    }
    Sequence AfterHalfASecond() {
        co_await WaitForSeconds{0.5f};
        log.push_back("after 0.5 s");
    }
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
};

struct Slot : Component {
    int entered = 0;
    void OnTriggerEnter(Element&) override { ++entered; }
};

class SetParentTest : public EngineTest {
  protected:
    // keyboard is declared before key because key takes it as parent. The key's world position
    // starts at (100 - 200, -600) = (-100, -600).
    Element& keyboard = Add("Keyboard", nullptr, {100, -600}, {800, 400});
    Element& key = Add("Key", &keyboard, {-200, 0}, {100, 100});
    Element& row = Add("Row", nullptr, {0, 300}, {1000, 150});
};

// The key must look the same under the row, so its local scale is worked out again as world scale
// over parent scale: 2 / 0.5 = 4 across and 2 / 4 = 0.5 down.
TEST_F(SetParentTest, KeepsWorldPositionAndWorldScale) {
    keyboard.localScale = {2, 2, 1};
    row.localScale = {0.5f, 4, 1};
    const Vec2 position = key.worldPosition();
    key.SetParent(row);
    EXPECT_EQ(key.parent(), &row);
    EXPECT_EQ(row.children().back().get(), &key);
    EXPECT_EQ(key.worldPosition(), position);
    EXPECT_EQ(key.worldScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(key.localScale, (Vec3{4, 0.5f, 1}));
    EXPECT_TRUE(keyboard.children().empty());
}

TEST_F(SetParentTest, WithoutKeepingTheWorldPositionTheLocalPlacementStays) {
    key.SetParent(row, false);
    EXPECT_EQ(key.localPosition, (Vec2{-200, 0}));
    EXPECT_EQ(key.worldPosition(), (Vec2{-200, 300}));
}

// A parent scale of 0 cannot be divided out, so x keeps its local scale and position while y is
// still converted. World x is left unchecked, as the flat row squeezes it to one point.
TEST_F(SetParentTest, ACollapsedParentKeepsTheLocalValuesOfItsFlatAxis) {
    row.localScale = {0, 1, 1};
    key.localPosition = {7, 0};
    const Vec2 position = key.worldPosition();
    key.SetParent(row);
    EXPECT_EQ(key.localScale.x, 1);
    EXPECT_EQ(key.localPosition.x, 7);
    EXPECT_EQ(key.worldPosition().y, position.y);
}

TEST_F(SetParentTest, WaitsAndSequencesCarryOnAcrossMoves) {
    Letter& letter = Attach<Letter>(key);
    RunFrames(1);
    letter.StartSequence(letter.AtEndOfFrame());
    letter.StartSequence(letter.AfterHalfASecond());
    // The flying letter goes from the keyboard to the canvas, then into its place in the row.
    key.SetParent(engine.root());
    key.SetParent(row);
    RunFrames(1);
    EXPECT_EQ(letter.log, std::vector<std::string>{"end of frame 2"});
    // With the frame before, 31 frames have passed, enough for 0.5 s. The log is compared whole,
    // so a sequence resumed twice would show.
    RunFrames(30);
    EXPECT_EQ(letter.log, (std::vector<std::string>{"end of frame 2", "after 0.5 s"}));
}

TEST_F(SetParentTest, ABeganContactDoesNotEnterAgain) {
    Element& slot = Add("Slot", &row, {}, {100, 100});
    slot.trigger = true;
    Slot& catcher = Attach<Slot>(slot);
    key.collider = true;
    key.SetWorldPosition(slot.worldPosition());
    RunFrames(1);
    EXPECT_EQ(catcher.entered, 1);
    // Both moves keep the world position, so the key never leaves the slot. A contact forgotten on
    // the way would enter again and raise the count to 2.
    key.SetParent(engine.root());
    RunFrames(1);
    key.SetParent(slot);
    RunFrames(2);
    EXPECT_EQ(catcher.entered, 1);
}

TEST_F(SetParentTest, APendingDestroyGoesWithTheMovedElement) {
    int destroyed = 0;
    Attach<Letter>(key).destroyed = &destroyed;
    // The mark reaches the key as a child, and SetParent must not clear it. Nor may it spread to
    // the row.
    engine.Destroy(keyboard);
    key.SetParent(row);  // moved out of the closing keyboard: still closing
    EXPECT_TRUE(key.destroyPending());
    RunFrames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(row.children().empty());
    EXPECT_FALSE(row.destroyPending());
}

TEST_F(SetParentTest, MovingUnderAClosingElementClosesWithIt) {
    int destroyed = 0;
    Attach<Letter>(key).destroyed = &destroyed;
    // The reverse order: the row is closing first, and the key takes on the mark by moving in.
    engine.Destroy(row);
    key.SetParent(row);
    EXPECT_TRUE(key.destroyPending());
    RunFrames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(keyboard.children().empty());
}

TEST_F(SetParentTest, RefusesMovesThatWouldBreakTheTree) {
    Element& label = Add("Label", &key);
    EXPECT_THROW(key.SetParent(key), std::logic_error);
    EXPECT_THROW(keyboard.SetParent(label), std::logic_error);
    EXPECT_THROW(engine.root().SetParent(row), std::logic_error);

    FakeServices otherServices;
    Engine other{otherServices.bundle, templates};
    EXPECT_THROW(key.SetParent(other.root()), std::logic_error);

    Element detached("Detached");
    EXPECT_THROW(key.SetParent(detached), std::logic_error);
    // Nothing moved.
    EXPECT_EQ(key.parent(), &keyboard);
    EXPECT_EQ(label.parent(), &key);
}

}  // namespace
}  // namespace quorp::engine_test
