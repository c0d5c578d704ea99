#pragma once
// Which tiles a page of the gallery shows: every level of a mode in level order, a solved one with
// its picture and answer, the others locked.
#include <array>
#include <vector>

#include "game/save/data_game.h"

namespace quorp {

inline constexpr int kGalleryPageTiles = 30;  // 5 columns of 6 rows

struct GalleryTile {
    int level = 0;  // 0-based index in its mode
    bool solved = false;
};

// The levels of mode m, NumberOfLevel[m] + 1; 0 for a mode out of range.
int GalleryLevels(const std::array<int, 4>& NumberOfLevel, int mode);

// The solved levels of mode m: those before its current level, at most the mode's levels.
int GallerySolved(const DataGame& progress, const std::array<int, 4>& NumberOfLevel, int mode);

// At least one page, so that an empty mode still shows its tab.
int GalleryPages(int levels);

// The tiles of one page (0-based), in level order; the last page may hold fewer.
std::vector<GalleryTile> GalleryPageTiles(int solved, int levels, int page);

}  // namespace quorp
