// Element placement: anchors, pivots, scales, rotations and the screen an element belongs to.
#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"

namespace quorp::engine_test {
namespace {

// Tables of cases place a child under a moved, scaled or turned parent, compare its world
// placement with values worked out by hand, then set that world placement back and expect the
// original local one. The rest checks that placement is current without running a frame, and how
// an element finds its screen, its descendants and its active state through its ancestors. World
// values come from the whole chain of parents, so each case fixes the parent first.
struct PlacementCase {
    const char* what;
    Vec2 anchor;
    Vec2 pivot;
    Vec2 localPosition;
    Vec3 parentScale;
    Vec2 worldPosition;
    Rect worldRect;
};

class PlacementTest : public EngineTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, PlacesThePivotFromTheParentsAnchorPoint) {
    const PlacementCase& c = GetParam();
    // A 400 x 200 parent centred at (100, 50).
    Element& parent = Add("Parent", nullptr, {100, 50}, {400, 200});
    parent.localScale = c.parentScale;
    Element& child = Add("Child", &parent, c.localPosition, {40, 20});
    child.anchor = c.anchor;
    child.pivot = c.pivot;
    // World position is the parent's pivot plus its scale times the anchor offset and local
    // position together. For the top-left case the anchor is at (-200, 100) from the centre;
    // adding (10, -10) and (100, 50) gives (-90, 140). All these numbers are exact in float, so
    // plain equality holds.
    EXPECT_EQ(child.worldPosition(), c.worldPosition) << c.what;
    EXPECT_EQ(child.worldRect().min, c.worldRect.min) << c.what;
    EXPECT_EQ(child.worldRect().max, c.worldRect.max) << c.what;

    // Setting the world position back gives the same local position.
    const Vec2 local = child.localPosition;
    // Cleared first, so the value compared below can only come from SetWorldPosition.
    child.localPosition = {};
    child.SetWorldPosition(c.worldPosition);
    EXPECT_EQ(child.localPosition, local) << c.what;
}

// In the doubled case the offset is (200 + 10) * 2 = 420, so x is 520 and the child covers 80 x
// 40. In the mirrored case a child with its pivot at the lower left extends to the left, from 90
// to 50, and min still holds the smaller edge.
INSTANTIATE_TEST_SUITE_P(
    Placements, PlacementTest,
    ::testing::Values(
        PlacementCase{
            "centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1, 1}, {100, 50}, {{80, 40}, {120, 60}}},
        PlacementCase{"top-left anchor, top-left pivot",
                      {0, 1},
                      {0, 1},
                      {10, -10},
                      {1, 1, 1},
                      {-90, 140},
                      {{-90, 120}, {-50, 140}}},
        PlacementCase{
            "doubled parent", {1, 0.5f}, {0.5f, 0.5f}, {10, 0}, {2, 2, 1}, {520, 50}, {{480, 30}, {560, 70}}},
        PlacementCase{
            "mirrored parent", {0.5f, 0.5f}, {0, 0}, {10, 0}, {-1, 1, 1}, {90, 50}, {{50, 50}, {90, 70}}}),
    quorp::testing::CaseName());

// Turned positions go through sines and cosines, so they are compared within a thousandth.
void ExpectNear(Vec2 got, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(got.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-3) << what;
}

struct RotationCase {
    const char* what;
    Vec3 parentScale;
    float parentRotation;
    float childRotation;
    Vec2 worldPosition;  // of the child, 100 right of the parent's pivot in the parent's units
    float worldRotation;
    Rect worldRect;  // the child's 40 x 20, or the box around it when turned
};

class RotationTest : public EngineTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotationTest, ChildOfATurnedParentIsPlacedTurned) {
    const RotationCase& c = GetParam();
    Element& parent = Add("Parent", nullptr, {100, 50}, {400, 200});
    parent.localScale = c.parentScale;
    parent.localRotation = c.parentRotation;
    Element& child = Add("Child", &parent, {100, 0}, {40, 20});
    child.localRotation = c.childRotation;
    // Turned by 90 degrees, the offset (100, 0) becomes (0, 100), so the child sits at (100, 150).
    ExpectNear(child.worldPosition(), c.worldPosition, c.what);
    EXPECT_NEAR(child.worldRotation(), c.worldRotation, 1e-4) << c.what;
    // A turned child's world rectangle is the upright box around it. At 30 degrees, half the width
    // is 20 * cos 30 + 10 * sin 30 = 22.32 and half the height 18.66.
    ExpectNear(child.worldRect().min, c.worldRect.min, c.what);
    ExpectNear(child.worldRect().max, c.worldRect.max, c.what);

    // Setting the world placement back gives the same local one.
    child.localPosition = {};
    child.localRotation = 0;
    child.SetWorldPosition(c.worldPosition);
    // Must undo the parent's mirroring too: under a scale of -1 a world rotation of -30 is a local
    // one of 30.
    child.SetWorldRotation(c.worldRotation);
    ExpectNear(child.localPosition, {100, 0}, c.what);
    EXPECT_NEAR(child.localRotation, c.childRotation, 1e-4) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rotations, RotationTest,
    ::testing::Values(
        RotationCase{"parent turned a quarter", {1, 1, 1}, 90, 0, {100, 150}, 90, {{90, 130}, {110, 170}}},
        RotationCase{"both turned", {1, 1, 1}, 90, 90, {100, 150}, 180, {{80, 140}, {120, 160}}},
        RotationCase{"doubled and turned", {2, 2, 1}, -90, 0, {100, -150}, -90, {{80, -190}, {120, -110}}},
        RotationCase{"mirrored parent turns it back",
                     {-1, 1, 1},
                     0,
                     30,
                     {0, 50},
                     -30,
                     {{-22.32f, 31.34f}, {22.32f, 68.66f}}}),
    quorp::testing::CaseName());

TEST_F(EngineTest, WorldPlacementFollowsChangesMadeThisFrame) {
    Element& parent = Add("Parent", nullptr, {}, {400, 400});
    Element& child = Add("Child", &parent, {50, 0});
    // No frame runs between these changes and the reads, so a world placement remembered from
    // before would fail here.
    parent.localRotation = 90;
    ExpectNear(child.worldPosition(), {0, 50}, "turned");
    parent.localPosition = {10, 0};
    parent.localScale = {2, 2, 1};
    // (50, 0) doubled and turned is (0, 100), then moved by (10, 0).
    ExpectNear(child.worldPosition(), {10, 100}, "moved and grown");
}

TEST_F(EngineTest, ScreenIsTheAncestorRightBelowTheCanvas) {
    Element& dialog = Add("Dialog");
    Element& panel = Add("Panel", &dialog);
    Element& button = Add("Button", &panel);
    EXPECT_EQ(&button.screen(), &dialog);
    EXPECT_EQ(&dialog.screen(), &dialog);
    // The search for a descendant includes the element it starts from; FindChild looks only one
    // level down.
    EXPECT_EQ(button.FindDescendant("Button"), &button);
    EXPECT_EQ(dialog.FindDescendant("Button"), &button);
    EXPECT_EQ(dialog.FindChild("Button"), nullptr);
    EXPECT_EQ(button.engine(), &engine);

    // The returned pointer owns the detached subtree and has to stay in scope, as panel and button
    // are still used below. Cut off from the canvas they have no engine, and the topmost element
    // left counts as the screen.
    std::unique_ptr<Element> removed = dialog.RemoveChild(panel);
    EXPECT_EQ(button.engine(), nullptr);
    EXPECT_EQ(&button.screen(), &panel);
}

TEST_F(EngineTest, ActiveInHierarchyNeedsEveryAncestorActive) {
    Element& screen = Add("Screen");
    Element& inner = Add("Inner", &screen);
    screen.SetActive(false);
    // Deactivating an ancestor leaves the child's own flag as it was, so activating the ancestor
    // brings the child back.
    EXPECT_TRUE(inner.activeSelf());
    EXPECT_FALSE(inner.activeInHierarchy());
    screen.SetActive(true);
    EXPECT_TRUE(inner.activeInHierarchy());
}

}  // namespace
}  // namespace quorp::engine_test
