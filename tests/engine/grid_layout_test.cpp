// Grid layouts: cells filled in order, the block of used cells placed by the child alignment.
#include <algorithm>
#include <string>

#include "engine/grid_layout.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"

namespace quorp::engine_test {
namespace {

// Lays out small grids and compares the size and centre of their children with numbers worked out
// by hand. A test adds a grid element, sets its `grid`, adds the children in cell order, lets the
// layout run, then reads the children back. Most tests get the layout from `RunFrames(1)`; the
// hidden-child test calls `ApplyGridLayouts` on the root directly. Coordinates have their origin
// at the canvas centre with y upwards, so a 900 wide grid there spans x -450 to 450. The case
// structs hold the inputs beside the expected result, and their `what` labels the failures.
struct GridCase {
    const char* what;
    Vec2 size;
    Axis axis;
    ChildAlignment alignment;
    std::vector<Vec2> centres;  // one per child, canvas units
};

class GridLayoutTest : public EngineTest, public ::testing::WithParamInterface<GridCase> {};

// The number of expected centres decides how many children are added, so a case can't list more
// centres than children. Centres are matched by index, which makes the order of the list the order
// in which cells must be filled.
TEST_P(GridLayoutTest, PlacesEachChildOnItsCell) {
    const GridCase& c = GetParam();
    Element& grid = Add("Grid", nullptr, {}, c.size);
    grid.grid = GridLayout{{200, 200}, {20, 20}, c.axis, c.alignment};
    std::vector<Element*> children;
    for (std::size_t i = 0; i < c.centres.size(); ++i) {
        // The children start at 50 x 50, so the size check below passes only if the grid has
        // resized them to its 200 x 200 cell.
        Element& child = Add("Cell" + std::to_string(i), &grid, {}, {50, 50});
        child.anchor = {0, 1};  // the grid places cells whatever the anchors
        // An off-centre pivot separates an element's position from its centre. Placing the pivot
        // on the cell's centre would leave the child 50 units off in x, a quarter of its 200
        // width.
        child.pivot = {0.25f, 0.5f};
        children.push_back(&child);
    }
    // One frame applies the layout; until then the children still have the size they were added
    // with.
    RunFrames(1);
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->size, (Vec2{200, 200})) << c.what << " child " << i;
        const Vec2 centre = children[i]->worldRect().center();
        EXPECT_NEAR(centre.x, c.centres[i].x, 1e-3) << c.what << " child " << i;
        EXPECT_NEAR(centre.y, c.centres[i].y, 1e-3) << c.what << " child " << i;
    }
}

// Expected centres follow from the size of the used block. Four columns take 4 * 200 + 3 * 20 =
// 860 of 900, and a fifth would need 1080. Centred, that block starts at x -430, so its first
// centre is -330 and the next is 220 further on. Two rows take 420, which puts the upper centres
// at 210 - 100 = 110. A grid narrower than one cell still gets one column, centred on x 0 and
// overflowing on both sides.
INSTANTIATE_TEST_SUITE_P(Grids, GridLayoutTest,
                         ::testing::Values(
                             // 4 columns fit 900: two full rows, centred.
                             GridCase{"8 children centred",
                                      {900, 600},
                                      Axis::Horizontal,
                                      ChildAlignment::MiddleCenter,
                                      {{-330, 110},
                                       {-110, 110},
                                       {110, 110},
                                       {330, 110},
                                       {-330, -110},
                                       {-110, -110},
                                       {110, -110},
                                       {330, -110}}},
                             // The ninth child starts a third row at the left.
                             GridCase{"9 children aligned left",
                                      {900, 700},
                                      Axis::Horizontal,
                                      ChildAlignment::MiddleLeft,
                                      {{-350, 220},
                                       {-130, 220},
                                       {90, 220},
                                       {310, 220},
                                       {-350, 0},
                                       {-130, 0},
                                       {90, 0},
                                       {310, 0},
                                       {-350, -220}}},
                             // Fewer children than columns: the block is as wide as the cells used.
                             GridCase{"2 children lower right",
                                      {900, 600},
                                      Axis::Horizontal,
                                      ChildAlignment::LowerRight,
                                      {{130, -200}, {350, -200}}},
                             // Vertical: 2 rows fit 420, so columns are filled top to bottom.
                             GridCase{"3 children in columns",
                                      {900, 420},
                                      Axis::Vertical,
                                      ChildAlignment::UpperLeft,
                                      {{-350, 110}, {-350, -110}, {-130, 110}}},
                             GridCase{"narrower than a cell",
                                      {100, 600},
                                      Axis::Horizontal,
                                      ChildAlignment::UpperCenter,
                                      {{0, 200}, {0, -20}}}),
                         quorp::testing::CaseName());

// The third child must get the second cell: -450 + 100 = -350 for the first centre, then one step
// of 220 to -130. Had the hidden child kept its cell, the third would be at 90.
TEST_F(EngineTest, HiddenChildrenTakeNoCell) {
    Element& grid = Add("Grid", nullptr, {}, {900, 200});
    grid.grid = GridLayout{{200, 200}, {20, 20}, Axis::Horizontal, ChildAlignment::MiddleLeft};
    Element& first = Add("First", &grid);
    Element& hidden = Add("Hidden", &grid);
    Element& third = Add("Third", &grid);
    hidden.SetActive(false);
    // Runs the layout pass alone, without a frame around it.
    ApplyGridLayouts(engine.root());
    EXPECT_NEAR(first.worldRect().center().x, -350, 1e-3);
    EXPECT_NEAR(third.worldRect().center().x, -130, 1e-3);
}

TEST_F(EngineTest, ChildrenThatIgnoreTheLayoutKeepTheirPlaceAndTakeNoCell) {
    Element& grid = Add("Grid", nullptr, {}, {900, 200});
    grid.grid = GridLayout{{200, 200}, {20, 20}, Axis::Horizontal, ChildAlignment::MiddleLeft};
    Element& first = Add("First", &grid);
    Element& flying = Add("Flying", &grid, {123, -45}, {60, 70});
    // Takes the element out of the layout while it stays an active child, so unlike a hidden one
    // it must also keep the position and size it was given.
    flying.ignoreLayout = true;
    Element& third = Add("Third", &grid);
    // A whole frame runs here, so nothing else in it may move or resize the ignored child either.
    RunFrames(1);
    EXPECT_EQ(flying.localPosition, (Vec2{123, -45}));
    EXPECT_EQ(flying.size, (Vec2{60, 70}));
    EXPECT_NEAR(first.worldRect().center().x, -350, 1e-3);
    EXPECT_NEAR(third.worldRect().center().x, -130, 1e-3);
}

// The answer row: a 900 x 120 row of 100 x 100 slots 10 apart, which fits 8 slots. Up to 8 sit
// centred; 9 or 10 stay on one row from the left edge, shrunk to the row's width.
struct RowCase {
    const char* what;
    int slots;
    Axis axis;
    ChildAlignment alignment;
    Vec2 rowSize;
    float cell;  // side of each laid-out slot
    // World x of the first slot's centre, with the row centred on x 0.
    float firstX;
    // World x of the last slot's centre; with `firstX` it pins both the spacing and the extent of
    // the row.
    float lastX;
};

class AnswerRowTest : public EngineTest, public ::testing::WithParamInterface<RowCase> {};

// Checks the size and height of every slot, but x only for the first and the last. A slot that
// wrapped to a second row would miss y 0, the middle of the row.
TEST_P(AnswerRowTest, KeepsEverySlotOnOneRowInsideIt) {
    const RowCase& c = GetParam();
    Element& row = Add("Rep0", nullptr, {}, c.rowSize);
    row.grid = GridLayout{{100, 100}, {10, 10}, c.axis, c.alignment};
    // Slots are added without a size, so the one read back comes from the layout.
    for (int i = 0; i < c.slots; ++i) Add("RepButton[" + std::to_string(i) + "]", &row);
    RunFrames(1);
    for (int i = 0; i < c.slots; ++i) {
        const Element& slot = row.child(static_cast<std::size_t>(i));
        EXPECT_NEAR(slot.size.x, c.cell, 1e-3) << c.what << " slot " << i;
        EXPECT_NEAR(slot.size.y, c.cell, 1e-3) << c.what << " slot " << i;
        EXPECT_NEAR(slot.worldRect().center().y, 0, 1e-3) << c.what << " slot " << i;
    }
    EXPECT_NEAR(row.child(0).worldRect().center().x, c.firstX, 1e-3) << c.what;
    EXPECT_NEAR(row.children().back()->worldRect().center().x, c.lastX, 1e-3) << c.what;
}

// Ten slots need 10 * 100 + 9 * 10 = 1090, so cells and gaps alike are scaled by 900 / 1090. A
// cell becomes about 82.6 and the outer centres lie half of that inside the edges at -450 and 450.
// Three slots need only 320 and are not stretched to fill the row. In the row 50 high the height
// decides: the scale is 0.5, so the step is 50 + 5 = 55 and the centres run from -425 to -425 + 2
// * 55 = -315.
INSTANTIATE_TEST_SUITE_P(
    Rows, AnswerRowTest,
    ::testing::Values(
        RowCase{
            "8 slots centred", 8, Axis::Horizontal, ChildAlignment::MiddleCenter, {900, 120}, 100, -385, 385},
        RowCase{"9 slots shrunk from the left",
                9,
                Axis::Both,
                ChildAlignment::MiddleLeft,
                {900, 120},
                100 * 900.0f / 980,
                -450 + 50 * 900.0f / 980,
                450 - 50 * 900.0f / 980},
        RowCase{"10 slots shrunk from the left",
                10,
                Axis::Both,
                ChildAlignment::MiddleLeft,
                {900, 120},
                100 * 900.0f / 1090,
                -450 + 50 * 900.0f / 1090,
                450 - 50 * 900.0f / 1090},
        RowCase{"3 slots keep their size",
                3,
                Axis::Both,
                ChildAlignment::MiddleLeft,
                {900, 120},
                100,
                -400,
                -180},
        RowCase{"a low row shrinks them to its height",
                3,
                Axis::Both,
                ChildAlignment::MiddleLeft,
                {900, 50},
                50,
                -425,
                -315}),
    quorp::testing::CaseName());

// Cells so small, so large or so oddly spaced that the count of cells that fit is out of any
// int's range, or not a number of cells at all.
struct DegenerateCase {
    const char* what;
    Vec2 cell;
    Vec2 spacing;
    // Number of different heights expected among the three children.
    std::size_t rows;
};

class DegenerateGridTest : public EngineTest, public ::testing::WithParamInterface<DegenerateCase> {};

// Counts rows by collecting the distinct y positions. Only the row count is checked, since exact
// positions mean little with such cells.
TEST_P(DegenerateGridTest, LaysOutEveryChildOnAsManyRowsAsNeeded) {
    const DegenerateCase& c = GetParam();
    Element& grid = Add("Grid", nullptr, {}, {900, 600});
    grid.grid = GridLayout{c.cell, c.spacing, Axis::Horizontal, ChildAlignment::UpperLeft};
    for (int i = 0; i < 3; ++i) Add("Cell" + std::to_string(i), &grid);
    RunFrames(1);
    std::vector<float> rowsSeen;
    for (const auto& child : grid.children()) {
        // Exact comparison of floats works because the three children are added alike, so those on
        // one row get the same y.
        const float y = child->localPosition.y;
        if (std::find(rowsSeen.begin(), rowsSeen.end(), y) == rowsSeen.end()) rowsSeen.push_back(y);
    }
    EXPECT_EQ(rowsSeen.size(), c.rows) << c.what;
}

// With tiny cells 900 / 1e-30 gives about 9e32 columns, and zero wide cells without spacing make
// the step 0; both must end as one row of three. A cell wider than the grid, or a step of 10 - 50
// = -40, must still leave one column, hence three rows.
INSTANTIATE_TEST_SUITE_P(Cells, DegenerateGridTest,
                         ::testing::Values(DegenerateCase{"tiny cells", {1e-30f, 100}, {0, 0}, 1},
                                           DegenerateCase{"zero wide cells", {0, 100}, {0, 0}, 1},
                                           DegenerateCase{"huge cells", {1e30f, 10}, {10, 10}, 3},
                                           DegenerateCase{"spacing eating the cell", {10, 10}, {-50, 20}, 3}),
                         quorp::testing::CaseName());

}  // namespace
}  // namespace quorp::engine_test
