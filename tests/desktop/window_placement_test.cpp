#include "platform/desktop/window_placement.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

TEST(WindowPlacement, ReadsBackWhatItWritesAndNothingElse) {
    const WindowPlacement placement{-20, 35, 540, 960};
    EXPECT_EQ(ParsePlacement(FormatPlacement(placement)), placement);
    for (const char* text : {"", "1 2 3", "1 2 3 4 5", "a 2 3 4", "1 2 3 4x", "99999999999 0 540 960"})
        EXPECT_EQ(ParsePlacement(text), std::nullopt) << text;
}

TEST(WindowPlacement, KeepsAPlaceOnADisplayAndDropsOneOffEveryDisplay) {
    const std::vector<DisplayBounds> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowPlacement saved;
        bool kept;
    };
    const Case cases[] = {
        {{100, 50, 540, 960}, true},    {{2000, 10, 540, 960}, true},  // on the second display
        {{-400, 50, 540, 960}, true},    // partly off the left, its edge still shows
        {{-530, 50, 540, 960}, false},   // only 10 px of it show
        {{3300, 50, 540, 960}, false},   // beyond the right of both
        {{100, -200, 540, 960}, false},  // its top edge above the screen
        {{100, 1060, 540, 960}, false},  // its top edge below the first display
        {{100, 50, 4000, 960}, false},   // larger than any display
        {{100, 50, 40, 960}, false},     // too small to use
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlacementOnDisplays(c.saved, displays).has_value(), c.kept)
            << c.saved.x << "," << c.saved.y << " " << c.saved.width << "x" << c.saved.height;
    }
    EXPECT_EQ(PlacementOnDisplays({100, 50, 540, 960}, {}), std::nullopt);
}

TEST(WindowPlacement, APlaceSmallerThanTheLeastWindowOpensGrown) {
    const std::vector<DisplayBounds> displays = {{0, 0, 1920, 1080}};
    struct Case {
        WindowPlacement saved, opened;
    };
    const Case cases[] = {
        {{100, 50, 150, 900}, {100, 50, 270, 900}},
        {{100, 50, 540, 300}, {100, 50, 540, 480}},
        {{100, 50, 100, 100}, {100, 50, 270, 480}},
        {{100, 50, 270, 480}, {100, 50, 270, 480}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlacementOnDisplays(c.saved, displays), c.opened)
            << c.saved.x << "," << c.saved.y << " " << c.saved.width << "x" << c.saved.height;
    }
    // Grown, it must still fit a display.
    EXPECT_EQ(PlacementOnDisplays({0, 0, 300, 200}, {{0, 0, 800, 400}}), std::nullopt);
}

}  // namespace
}  // namespace quorp
