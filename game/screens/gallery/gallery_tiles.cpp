/*
 * Does the gallery's counting with pure functions: levels and solved levels come from the game's
 * data, and pages and tiles from those counts.
 */
#include "game/screens/gallery/gallery_tiles.h"

#include <algorithm>

namespace quorp {

int GalleryLevels(const std::array<int, 4>& NumberOfLevel, int mode) {
    if (mode < 0 || mode >= static_cast<int>(NumberOfLevel.size())) return 0;
    // NumberOfLevel holds the last index, so 9 means 10 levels and -1 means none.
    return std::max(0, NumberOfLevel[mode] + 1);
}

int GallerySolved(const DataGame& progress, const std::array<int, 4>& NumberOfLevel, int mode) {
    if (mode < 0 || mode >= static_cast<int>(progress.TotalLevelDone.size())) return 0;
    return std::clamp(progress.TotalLevelDone[mode], 0, GalleryLevels(NumberOfLevel, mode));
}

int GalleryPages(int levels) {
    // Rounds up: 61 levels give (61 + 29) / 30 = 3 pages.
    return std::max(1, (levels + kGalleryPageTiles - 1) / kGalleryPageTiles);
}

std::vector<GalleryTile> GalleryPageTiles(int solved, int levels, int page) {
    std::vector<GalleryTile> tiles;
    if (page < 0) return tiles;
    const int first = page * kGalleryPageTiles;
    // With 61 levels, page 2 starts at level 60 and stops after that one tile.
    for (int level = first; level < std::min(levels, first + kGalleryPageTiles); ++level)
        tiles.push_back({level, level < solved});
    return tiles;
}

}  // namespace quorp
