// Input: taps through hit-testing, typed keys, and going to the background and back.
#include <algorithm>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/describe.h"
#include "platform/engine/engine.h"

namespace quorp {

namespace {

bool Collapsed(const Element& element) {
    const Vec3 scale = element.worldScale();
    return scale.x == 0 || scale.y == 0;
}

Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
           {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    r.max = {std::max(r.min.x, r.max.x), std::max(r.min.y, r.max.y)};
    return r;
}

bool IsRaycastTarget(const Element& element) {
    return (element.image && element.image->raycastTarget) || (element.text && element.text->raycastTarget);
}

// Walks in draw order, so the last target found is the topmost.
void FindTopmost(const Element& element, Vec2 point, const std::optional<Rect>& clip, const Element*& hit) {
    // A closing dialog covers nothing: the tap after its close reaches what lies under it.
    if (!element.activeSelf() || element.destroyPending() || Collapsed(element)) return;
    const Rect rect = element.worldRect();
    const bool insideClip = !clip || clip->Contains(point);
    if (insideClip && IsRaycastTarget(element) && rect.Contains(point)) hit = &element;
    std::optional<Rect> childClip = clip;
    if (element.mask) {
        childClip = clip ? Intersect(*clip, rect) : rect;
        // Nothing under a mask can be hit outside it.
        if (!childClip->Contains(point)) return;
    }
    for (const auto& child : element.children()) FindTopmost(*child, point, childClip, hit);
}

bool OfferKey(Element& element, const KeyPress& key) {
    if (!element.activeSelf() || element.destroyPending()) return false;
    const auto& components = element.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->OnKey(key)) return true;
    }
    const auto& children = element.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (OfferKey(*children[i], key)) return true;
    }
    return false;
}

}  // namespace

Element* Engine::HitTest(Vec2 canvasPoint) const {
    const Element* hit = nullptr;
    FindTopmost(*root_, canvasPoint, std::nullopt, hit);
    return const_cast<Element*>(hit);
}

Element* Engine::Tap(Vec2 canvasPoint) {
    Element* hit = HitTest(canvasPoint);
    Element* pressed = hit;
    while (pressed && !pressed->button) pressed = pressed->parent();
    if (!pressed) return nullptr;
    // A button that cannot be pressed still takes the tap: nothing under it gets it.
    // ... and so does one whose handler's component is gone or closing.
    const Button& button = *pressed->button;
    Component* target = Resolve(button.target);
    if (!button.interactable || !pressed->activeInHierarchy() || !button.binding || !target) return nullptr;
    // The handler may change the button itself: keep what the call needs.
    const HandlerBinding& binding = *button.binding;
    const std::string argument = button.argument;
    binding.invoke(*target, argument);
    return pressed;
}

void Engine::Pause(bool paused) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = components_[i]) component->OnApplicationPause(paused);
    }
}

bool Engine::Key(const KeyPress& key) {
    // The topmost screen is the canvas's last child.
    const std::vector<Element*> open = screens();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (OfferKey(**it, key)) return true;
    }
    return false;
}

}  // namespace quorp
