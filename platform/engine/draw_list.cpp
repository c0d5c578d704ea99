#include "platform/engine/draw_list.h"

#include <algorithm>

#include "platform/engine/layers.h"

namespace quorp {

namespace {

void Collect(const Element& element, const WorldTransform& world, int parentLayer, float parentOpacity,
             const std::optional<Rect>& clip, std::vector<DrawItem>& items) {
    if (!element.activeSelf()) return;
    const int layer = LayerOf(element, parentLayer);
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
    // An image without picture or sprite is a plain rectangle of its colour (backdrops, panels).
    if (element.image) {
        DrawItem picture = item;
        picture.drawsImage = true;
        picture.opacity = element.image->color.a * element.image->fadeAlpha * groupOpacity;
        picture.dimmed = element.button && !element.button->interactable;
        items.push_back(picture);
    }
    // The label is drawn over the element's own picture.
    if (element.text) {
        DrawItem label = item;
        label.drawsText = true;
        label.opacity = element.text->color.a * element.text->fadeAlpha * groupOpacity;
        items.push_back(label);
    }

    // A rotated mask clips to the box around it.
    std::optional<Rect> childClip = clip;
    if (element.mask) {
        const Rect rect = world.rotation == 0 ? item.rect : element.RectAt(world);
        childClip = clip ? Intersection(*clip, rect) : rect;
    }
    for (const auto& child : element.children()) {
        Collect(*child, child->TransformUnder(world), layer, groupOpacity, childClip, items);
    }
}

}  // namespace

std::vector<DrawItem> BuildDrawList(const Element& root) {
    std::vector<DrawItem> items;
    BuildDrawList(root, items);
    return items;
}

void BuildDrawList(const Element& root, std::vector<DrawItem>& items) {
    items.clear();
    Collect(root, root.worldTransform(), LayerOf(root, kScreensLayer), 1, std::nullopt, items);
    // Stable: tree order within a layer. Most frames have nothing above the screens' layer.
    const auto byLayer = [](const DrawItem& a, const DrawItem& b) { return a.layer < b.layer; };
    if (!std::is_sorted(items.begin(), items.end(), byLayer))
        std::stable_sort(items.begin(), items.end(), byLayer);
}

}  // namespace quorp
