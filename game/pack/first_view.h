#pragma once
// What a level picture shows at its first view: the game starts a level zoomed in, so only the
// centre square of side 1/zoom of the picture is seen. A first view nearly all of one colour gives
// no clue to go by.
#include "core/texture.h"

namespace quorp {

// A square of a picture, in pixels.
struct ViewSquare {
    int left = 0, top = 0, side = 0;
};

// The centre square a picture shows at `zoom` (1 or more: the whole picture at 1).
ViewSquare FirstViewSquare(const Texture& picture, float zoom);

// The share (0 to 1) of the square's pixels taken by its most common colour: the fullest colour
// bin, then every pixel that differs from that bin's mean colour by no clear amount in any channel.
double CommonColourShare(const Texture& picture, const ViewSquare& square);

// CommonColourShare of the first view at `zoom`.
double FirstViewShare(const Texture& picture, float zoom);

// A first view is fair while its most common colour takes at most this share. With 15% of the view
// something else, a player sees a feature to go by (an edge between two parts, an eye, a stripe, a
// handle); above 85% the rest is a sliver of outline or a few specks and the view is one plain
// colour to the eye.
inline constexpr double kMaxFirstViewShare = 0.85;

inline bool IsFairFirstView(double share) {
    return share <= kMaxFirstViewShare;
}

}  // namespace quorp
