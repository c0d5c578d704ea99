/*
 * Checks that ParseDetailPoints turns tab-separated lines into a map from picture id to a point
 * and the place it was read from, and that a bad line comes back as an error. The text is passed
 * in as a string with a file name beside it, so no file has to exist for the name to appear in
 * places and messages.
 */
#include "tools/pack/detail_points.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

TEST(DetailPoints, ReadsAPointOfTheDrawingForEachListedPicture) {
    Result<DetailPoints> points = ParseDetailPoints(
        "# a comment\nfluent/school\t0.5\t0.85\n\nfluent/cooking\t1\t0\n", "detail_points.txt");
    ASSERT_TRUE(points.ok()) << points.error().message;
    ASSERT_EQ(points->size(), 2u);
    EXPECT_EQ(points->at("fluent/school").point.across, 0.5);
    EXPECT_EQ(points->at("fluent/school").point.down, 0.85);
    EXPECT_EQ(points->at("fluent/school").place, "detail_points.txt:2");
    EXPECT_EQ(points->at("fluent/cooking").point.across, 1.0);
    EXPECT_EQ(points->at("fluent/cooking").point.down, 0.0);
}

TEST(DetailPoints, RefusesABadLineNamingIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"fluent/school\t0.5\n", "detail_points.txt:1: a line is a picture id"},
        {"fluent/school\t0.5\t0.5\t0.5\n", "detail_points.txt:1: a line is a picture id"},
        {"#\nfluent/school\t1.5\t0.5\n", "detail_points.txt:2: a line is a picture id"},
        {"fluent/school\t0.5\t-0.1\n", "detail_points.txt:1: a line is a picture id"},
        {"fluent/school\thalf\t0.5\n", "detail_points.txt:1: a line is a picture id"},
        {"\t0.5\t0.5\n", "detail_points.txt:1: a line is a picture id"},
        {"fluent/school\t0.5\t0.5\nfluent/school\t0.2\t0.2\n",
         "detail_points.txt:2: fluent/school is also listed at detail_points.txt:1"},
    };
    for (const auto& [text, message] : cases) {
        Result<DetailPoints> points = ParseDetailPoints(text, "detail_points.txt");
        ASSERT_FALSE(points.ok()) << text;
        EXPECT_TRUE(points.error().message.starts_with(message)) << points.error().message;
    }
}

}  // namespace
}  // namespace quorp
