#pragma once
// Where the window was and how large, kept in the data folder from one run to the next.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorp {

struct WindowPlacement {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

struct DisplayBounds {
    int x = 0, y = 0, width = 0, height = 0;
};

inline constexpr const char* kWindowPlacementFileName = "window.txt";

// The least window, in points: a quarter of the canvas (1080 x 1920) on each side, where the
// keys and the answer row can still be read and hit. SDL's sizes leave the window's frame out.
inline constexpr int kLeastWindowWidth = 270;
inline constexpr int kLeastWindowHeight = 480;

// "x y width height"; nothing for any other text.
std::string FormatPlacement(const WindowPlacement& placement);
std::optional<WindowPlacement> ParsePlacement(std::string_view text);

// The saved placement, grown to the least window, when the window's top edge, where it is dragged
// from, shows on one of the displays and it is no larger than the largest of them; nothing
// otherwise (a display that is gone, a hand-edited file), and the window opens where it does by
// default.
std::optional<WindowPlacement> PlacementOnDisplays(const WindowPlacement& saved,
                                                   const std::vector<DisplayBounds>& displays);

}  // namespace quorp
