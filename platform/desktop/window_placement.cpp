/*
 * Turns a window's place into one line of text and back, and decides whether a place read back can
 * still be used. Parsing checks only the form of the text; whether the numbers make sense is left
 * to PlacementOnDisplays.
 */
#include "platform/desktop/window_placement.h"

#include <algorithm>
#include <charconv>

namespace quorp {

namespace {

// The least of the window's top edge that must show on a display, in pixels.
constexpr int kGrip = 48;
// Saved sides below this are refused, not grown: a width of 99 gives nothing, while 150 x 200
// becomes 270 x 480.
constexpr int kSmallest = 100;

}  // namespace

std::string FormatPlacement(const WindowPlacement& p) {
    return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.width) + " " +
           std::to_string(p.height) + "\n";
}

std::optional<WindowPlacement> ParsePlacement(std::string_view text) {
    int values[4];
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int& value : values) {
        while (at < end && *at == ' ') ++at;
        // from_chars skips no blanks itself, hence the loop above. It reports a number too large
        // for int as an error, which refuses the whole text.
        auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc() || next == at) return std::nullopt;
        at = next;
    }
    while (at < end && (*at == ' ' || *at == '\n')) ++at;
    if (at != end) return std::nullopt;
    return WindowPlacement{values[0], values[1], values[2], values[3]};
}

std::optional<WindowPlacement> PlacementOnDisplays(const WindowPlacement& kept,
                                                   const std::vector<DisplayBounds>& displays) {
    if (kept.width < kSmallest || kept.height < kSmallest) return std::nullopt;
    WindowPlacement saved = kept;
    saved.width = std::max(saved.width, kLeastWindowWidth);
    saved.height = std::max(saved.height, kLeastWindowHeight);
    for (const DisplayBounds& display : displays) {
        const bool fits = saved.width <= display.width && saved.height <= display.height;
        // The top edge overlaps the display by at least a grip's width, and its row lies on it.
        const long left = std::max<long>(saved.x, display.x);
        // Widened before adding, since an x near the largest int plus a width would overflow. On a
        // display from 0 to 1920, a window at x 1880 shows 40 pixels and is refused; at 1872 it
        // shows 48 and passes.
        const long right = std::min<long>(static_cast<long>(saved.x) + saved.width,
                                          static_cast<long>(display.x) + display.width);
        const bool edgeShows =
            right - left >= kGrip && saved.y >= display.y &&
            static_cast<long>(saved.y) + kGrip <= static_cast<long>(display.y) + display.height;
        if (fits && edgeShows) return saved;
    }
    return std::nullopt;
}

}  // namespace quorp
