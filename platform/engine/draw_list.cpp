#include "platform/engine/draw_list.h"

#include <algorithm>

namespace quorp {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
           {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    r.max = {std::max(r.min.x, r.max.x), std::max(r.min.y, r.max.y)};
    return r;
}

void Collect(const Element& element, const WorldTransform& world, float parentOpacity,
             const std::optional<Rect>& clip, std::vector<DrawItem>& items) {
    if (!element.activeSelf()) return;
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
        childClip = clip ? Intersect(*clip, rect) : rect;
    }
    for (const auto& child : element.children()) {
        Collect(*child, child->TransformUnder(world), groupOpacity, childClip, items);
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
    Collect(root, root.worldTransform(), 1, std::nullopt, items);
}

}  // namespace quorp
