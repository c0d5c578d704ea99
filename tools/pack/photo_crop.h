#pragma once
// Where a level's square is cut from a photo of any shape: as big as the photo allows, its middle
// as near the focus as the photo's edges let it come.
namespace quorp {

// A point of the upright photo as fractions of its width and height, 0 to 1 each.
struct PhotoFocus {
    double x = 0.5;
    double y = 0.5;
};

struct SquareCrop {
    int left = 0;
    int top = 0;
    int side = 0;
};

SquareCrop SquareAround(int width, int height, PhotoFocus focus);

}  // namespace quorp
