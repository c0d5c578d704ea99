// Grid layouts: cells filled in order, the block of used cells placed by the child alignment.
#include "platform/engine/grid_layout.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"

namespace quorp::engine_test {
namespace {

struct GridCase {
    const char* what;
    Vec2 size;
    Axis axis;
    ChildAlignment alignment;
    std::vector<Vec2> centres;  // one per child, canvas units
};

class GridLayoutTest : public EngineTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayoutTest, PlacesEachChildOnItsCell) {
    const GridCase& c = GetParam();
    Element& grid = Add("Grid", nullptr, {}, c.size);
    grid.grid = GridLayout{{200, 200}, {20, 20}, c.axis, c.alignment};
    std::vector<Element*> children;
    for (std::size_t i = 0; i < c.centres.size(); ++i) {
        Element& child = Add("Cell" + std::to_string(i), &grid, {}, {50, 50});
        child.anchor = {0, 1};  // the grid places cells whatever the anchors
        child.pivot = {0.25f, 0.5f};
        children.push_back(&child);
    }
    RunFrames(1);
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->size, (Vec2{200, 200})) << c.what << " child " << i;
        const Vec2 centre = children[i]->worldRect().center();
        EXPECT_NEAR(centre.x, c.centres[i].x, 1e-3) << c.what << " child " << i;
        EXPECT_NEAR(centre.y, c.centres[i].y, 1e-3) << c.what << " child " << i;
    }
}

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

TEST_F(EngineTest, HiddenChildrenTakeNoCell) {
    Element& grid = Add("Grid", nullptr, {}, {900, 200});
    grid.grid = GridLayout{{200, 200}, {20, 20}, Axis::Horizontal, ChildAlignment::MiddleLeft};
    Element& first = Add("First", &grid);
    Element& hidden = Add("Hidden", &grid);
    Element& third = Add("Third", &grid);
    hidden.SetActive(false);
    ApplyGridLayouts(engine.root());
    EXPECT_NEAR(first.worldRect().center().x, -350, 1e-3);
    EXPECT_NEAR(third.worldRect().center().x, -130, 1e-3);
}

}  // namespace
}  // namespace quorp::engine_test
