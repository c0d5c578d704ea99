#pragma once
// `quorp-pack sheet`: one PNG of every level of a pack, to judge the first views by eye. Each level
// shows its first view beside its whole picture, labelled with its mode, level index, English
// answer and the first view's share of one colour.
#include <filesystem>
#include <iosfwd>

#include "core/result.h"

namespace quorp {

// Levels go in rows of kSheetColumns, each its first view and then its whole picture in tiles of
// kSheetTile pixels, kSheetGap apart and from the level's corner, its label under them.
inline constexpr int kSheetColumns = 6;
inline constexpr int kSheetTile = 150;
inline constexpr int kSheetGap = 6;

// Draws the sheet of `pack` seen first at `zoom` into the PNG `out`; a line of progress at every
// tenth of the levels goes to `progress`. Fails for a pack without a readable manifest, a picture
// that does not decode, or an `out` that cannot be written (found before the work starts).
Status DrawContactSheet(const std::filesystem::path& pack, float zoom, const std::filesystem::path& out,
                        std::ostream& progress);

}  // namespace quorp
