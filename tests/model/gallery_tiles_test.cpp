// Which tiles a gallery page shows: the levels of the mode in order, those before its current level
// solved, 30 to a page.
#include "game/screens/gallery/gallery_tiles.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

TEST(GalleryTiles, TheLevelsBeforeTheModesCurrentOneAreSolved) {
    struct Case {
        const char* what;
        int totalLevelDone;
        int solved;
    };
    // Each number is the index of the mode's last level, so 164 means 165 levels and 0 means one.
    const std::array<int, 4> numberOfLevel = {164, 99, 1, 0};
    const Case cases[] = {
        {"new player", 0, 0},
        {"three solved", 3, 3},
        {"on the last level", 164, 164},
        {"finished", 165, 165},
        {"a save past the pack's levels", 400, 165},
        {"a broken count", -2, 0},
    };
    for (const Case& c : cases) {
        DataGame progress;
        progress.TotalLevelDone[0] = c.totalLevelDone;
        // The count is kept between 0 and the number of levels: 400 becomes 165 and -2 becomes 0.
        EXPECT_EQ(GallerySolved(progress, numberOfLevel, 0), c.solved) << c.what;
    }
    EXPECT_EQ(GalleryLevels(numberOfLevel, 3), 1);
    // There is no mode 4 in an array of four, and asking for it gives no levels instead of reading
    // past the end.
    EXPECT_EQ(GalleryLevels(numberOfLevel, 4), 0);
}

TEST(GalleryTiles, APageHoldsThirtyTilesInLevelOrder) {
    struct Case {
        int levels;
        int pages;
    };
    // The pages are rounded up, 165 / 30 = 5.5 giving 6, and an empty mode still has one page.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{30, 1}, Case{31, 2}, Case{165, 6}, Case{180, 6}})
        EXPECT_EQ(GalleryPages(c.levels), c.pages) << c.levels << " levels";

    const std::vector<GalleryTile> first = GalleryPageTiles(3, 165, 0);
    ASSERT_EQ(first.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(first[i].level, i);
        EXPECT_EQ(first[i].solved, i < 3) << i;
    }
    // Page 5 starts at level 5 * 30 = 150, which leaves 165 - 150 = 15 tiles.
    const std::vector<GalleryTile> last = GalleryPageTiles(165, 165, 5);
    ASSERT_EQ(last.size(), 15u);
    EXPECT_EQ(last.front().level, 150);
    EXPECT_EQ(last.back().level, 164);
    EXPECT_TRUE(last.back().solved);
    // Page 6 would start at level 180, past the end. A page out of range is empty; it is not
    // replaced by the nearest one.
    EXPECT_TRUE(GalleryPageTiles(3, 165, 6).empty());
    EXPECT_TRUE(GalleryPageTiles(3, 165, -1).empty());
}

}  // namespace
}  // namespace quorp
