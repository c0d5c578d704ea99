// Rectangle intersection, shared by the draw list, hit-testing and the desktop renderer's clips.
#include <gtest/gtest.h>

#include "engine/geometry.h"
#include "tests/support/case_names.h"

namespace quorp {
namespace {

// The text in what is printed when a check fails; empty is stated separately from expected because
// a rectangle without width can still have height.
struct IntersectionCase {
    const char* what;
    Rect a;
    Rect b;
    Rect expected;
    bool empty;
};

class IntersectionTest : public ::testing::TestWithParam<IntersectionCase> {};

TEST_P(IntersectionTest, KeepsThePartInsideBoth) {
    const IntersectionCase& c = GetParam();
    const Rect r = Intersection(c.a, c.b);
    EXPECT_EQ(r.min, c.expected.min) << c.what;
    EXPECT_EQ(r.max, c.expected.max) << c.what;
    EXPECT_EQ(r.IsEmpty(), c.empty) << c.what;
}

// The minimum is the larger of the two minimums and the maximum the smaller of the two maximums:
// overlapping corners give x 50 to 100 and y 0 to 60. Apart on x, that would run from 300 back to
// 100, so the maximum is raised to 300. Touching edges leave zero width, which also counts as
// empty.
INSTANTIATE_TEST_SUITE_P(
    Rects, IntersectionTest,
    ::testing::Values(
        IntersectionCase{
            "overlapping corners", {{0, 0}, {100, 100}}, {{50, -20}, {200, 60}}, {{50, 0}, {100, 60}}, false},
        IntersectionCase{"one inside the other",
                         {{-500, -500}, {500, 500}},
                         {{-10, -20}, {10, 20}},
                         {{-10, -20}, {10, 20}},
                         false},
        // No overlap: collapsed, never inside out.
        IntersectionCase{
            "apart on x", {{0, 0}, {100, 100}}, {{300, 0}, {400, 100}}, {{300, 0}, {300, 100}}, true},
        IntersectionCase{
            "touching edges", {{0, 0}, {100, 100}}, {{100, 0}, {200, 100}}, {{100, 0}, {100, 100}}, true}),
    testing::CaseName());

}  // namespace
}  // namespace quorp
