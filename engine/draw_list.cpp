#include "engine/draw_list.h"

#include <algorithm>

#include "engine/layers.h"

namespace quorp {

namespace {

struct Walk {
    const Element* pressed;
    std::vector<DrawItem>& items;
};

void Collect(const Element& element, WorldTransform world, int parentLayer, float parentOpacity,
             const std::optional<Rect>& clip, Walk& walk) {
    if (!element.activeSelf()) return;
    const int layer = LayerOf(element, parentLayer);
    const bool pressed = &element == walk.pressed && element.button && element.button->interactable;
    // Draw-time only: game code reads the element's own scale.
    if (pressed && element.button->pressedPicture.empty()) {
        world.scale.x *= kPressedScale;
        world.scale.y *= kPressedScale;
    }
    const Vec3& scale = world.scale;
    if (scale.x == 0 || scale.y == 0) return;  // collapsed, with everything under it
    const float groupOpacity = parentOpacity * element.groupOpacity;

    DrawItem item;
    item.element = &element;
    item.rect = element.RectAt({world.position, world.scale, 0});
    item.flipX = scale.x < 0;
    item.flipY = scale.y < 0;
    item.scale = {scale.x, scale.y};
    item.angle = world.rotation;
    item.pivot = world.position;
    item.clip = clip;
    item.layer = layer;
    item.pressed = pressed;
    // An image without picture or sprite is a plain rectangle of its colour (backdrops, panels).
    if (element.image) {
        DrawItem picture = item;
        picture.drawsImage = true;
        picture.opacity = element.image->color.a * element.image->fadeAlpha * groupOpacity;
        picture.dimmed = element.button && !element.button->interactable;
        walk.items.push_back(picture);
    }
    // The label is drawn over the element's own picture.
    if (element.text) {
        DrawItem label = item;
        label.drawsText = true;
        label.opacity = element.text->color.a * element.text->fadeAlpha * groupOpacity;
        walk.items.push_back(label);
    }

    // A rotated mask clips to the box around it.
    std::optional<Rect> childClip = clip;
    if (element.mask) {
        const Rect rect = world.rotation == 0 ? item.rect : element.RectAt(world);
        childClip = clip ? Intersection(*clip, rect) : rect;
    }
    for (const auto& child : element.children()) {
        Collect(*child, child->TransformUnder(world), layer, groupOpacity, childClip, walk);
    }
}

}  // namespace

std::vector<DrawItem> BuildDrawList(const Element& root, const Element* pressed) {
    std::vector<DrawItem> items;
    BuildDrawList(root, items, pressed);
    return items;
}

void BuildDrawList(const Element& root, std::vector<DrawItem>& items, const Element* pressed) {
    items.clear();
    Walk walk{pressed, items};
    Collect(root, root.worldTransform(), LayerOf(root, kScreensLayer), 1, std::nullopt, walk);
    // Stable: tree order within a layer. Most frames have nothing above the screens' layer.
    const auto byLayer = [](const DrawItem& a, const DrawItem& b) { return a.layer < b.layer; };
    if (!std::is_sorted(items.begin(), items.end(), byLayer))
        std::stable_sort(items.begin(), items.end(), byLayer);
}

}  // namespace quorp
