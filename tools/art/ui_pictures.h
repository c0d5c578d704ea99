#pragma once
// Every UI picture of the game's screens: its name, size, nine-slice border and painter.
#include <functional>
#include <string>
#include <vector>

#include "tools/art/painters.h"

namespace quorp::art {

// A nine-slice border in source pixels, in the order a layout's `slice` attribute takes them
// ("left bottom right top"); all zero for pictures that are drawn whole.
struct SliceBorder {
    int left = 0, bottom = 0, right = 0, top = 0;
};

struct UiPicture {
    std::string name;  // the file is <name>.png
    int width, height;
    SliceBorder slice;
    std::function<Status(const Canvas&, const ArtTools&)> paint;
};

const std::vector<UiPicture>& UiPictures();

}  // namespace quorp::art
