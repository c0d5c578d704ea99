#pragma once
// What a frame shows: the visible images and texts by layer, then in tree order (later items are
// drawn on top).
#include <optional>
#include <vector>

#include "engine/element.h"
#include "engine/geometry.h"

namespace quorp {

struct DrawItem {
    const Element* element = nullptr;
    Rect rect;           // world rectangle before the rotation, canvas units
    bool flipX = false;  // negative world scale on that axis
    bool flipY = false;
    Vec2 scale{1, 1};          // world scale: a label is laid out in the element's own units, then scaled
    float angle = 0;           // world rotation, degrees counter-clockwise about `pivot`
    Vec2 pivot;                // the element's world position
    float opacity = 1;         // colour alpha x fades x group opacities
    std::optional<Rect> clip;  // intersection of the masks above it
    int layer = 0;             // see layers.h
    bool dimmed = false;       // a button that is not interactable
    // A button a pointer holds down: its Button::pressedPicture, or, without one, darker (the
    // element and what lies under it are also drawn at kPressedScale).
    bool pressed = false;
    bool drawsImage = false;
    bool drawsText = false;
};

// How much smaller a held button without a pressed picture is drawn, about its pivot.
inline constexpr float kPressedScale = 0.95f;

// Active, non-collapsed elements with an image or a text, in draw order. `pressed` is the button a
// pointer holds down, if any; it is drawn pressed while it is interactable.
std::vector<DrawItem> BuildDrawList(const Element& root, const Element* pressed = nullptr);
// The same into `items`, reusing its storage: a frame's list then allocates nothing.
void BuildDrawList(const Element& root, std::vector<DrawItem>& items, const Element* pressed = nullptr);

}  // namespace quorp
