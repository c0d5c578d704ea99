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

// "x y width height"; nothing for any other text.
std::string FormatPlacement(const WindowPlacement& placement);
std::optional<WindowPlacement> ParsePlacement(std::string_view text);

// The saved placement when the window's top edge, where it is dragged from, shows on one of the
// displays and it is no larger than the largest of them; nothing otherwise (a display that is gone,
// a hand-edited file), and the window opens where it does by default.
std::optional<WindowPlacement> PlacementOnDisplays(const WindowPlacement& saved,
                                                   const std::vector<DisplayBounds>& displays);

}  // namespace quorp
