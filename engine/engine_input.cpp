// Input: pointer presses and releases through hit-testing, typed keys, going to the background.
#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/layers.h"

namespace quorp {

namespace {

bool IsRaycastTarget(const Element& element) {
    return (element.image && element.image->raycastTarget) || (element.text && element.text->raycastTarget);
}

// A screen (child of the canvas) that input reaches, with where it stands in draw order.
struct OpenScreen {
    Element* screen;
    int layer;
    std::size_t index;  // among the canvas's children
};

// The screens taps and keys reach, topmost first: the live ones down to the topmost modal one.
// A closing dialog covers nothing: the tap after its close reaches what lies under it.
std::vector<OpenScreen> ScreensTakingInput(const Element& canvas) {
    std::vector<OpenScreen> open;
    const int canvasLayer = LayerOf(canvas, kScreensLayer);
    const auto& children = canvas.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        Element& screen = *children[i];
        if (!screen.activeSelf() || screen.destroyPending()) continue;
        open.push_back({&screen, LayerOf(screen, canvasLayer), i});
    }
    std::sort(open.begin(), open.end(), [](const OpenScreen& a, const OpenScreen& b) {
        return std::tie(a.layer, a.index) > std::tie(b.layer, b.index);
    });
    auto modal = std::find_if(open.begin(), open.end(), [](const OpenScreen& s) { return s.screen->modal; });
    if (modal != open.end()) open.erase(modal + 1, open.end());
    return open;
}

struct HitSearch {
    Vec2 point;
    std::vector<const Element*> screens;  // the canvas's children that take taps
    bool canvasTakes = true;              // the canvas's own picture, under every screen
    const Element* hit = nullptr;
    int hitLayer = 0;
};

// Walks in tree order and keeps the target on the highest layer, the last found among equals: the
// one drawn on top. A rotated element takes the taps of the upright box around it.
void FindTopmost(const Element& element, const WorldTransform& world, const std::optional<Rect>& clip,
                 int parentLayer, HitSearch& search) {
    const bool collapsed = world.scale.x == 0 || world.scale.y == 0;
    if (!element.activeSelf() || element.destroyPending() || collapsed) return;
    const bool isCanvas = element.parent() == nullptr;
    const int layer = LayerOf(element, parentLayer);
    const Rect rect = element.RectAt(world);
    const bool insideClip = !clip || clip->Contains(search.point);
    if ((!isCanvas || search.canvasTakes) && insideClip && IsRaycastTarget(element) &&
        rect.Contains(search.point) && (!search.hit || layer >= search.hitLayer)) {
        search.hit = &element;
        search.hitLayer = layer;
    }
    std::optional<Rect> childClip = clip;
    if (element.mask) {
        childClip = clip ? Intersection(*clip, rect) : rect;
        // Nothing under a mask can be hit outside it.
        if (!childClip->Contains(search.point)) return;
    }
    for (const auto& child : element.children()) {
        if (isCanvas &&
            std::find(search.screens.begin(), search.screens.end(), child.get()) == search.screens.end()) {
            continue;
        }
        FindTopmost(*child, child->TransformUnder(world), childClip, layer, search);
    }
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
    HitSearch search;
    search.point = canvasPoint;
    const std::vector<OpenScreen> open = ScreensTakingInput(*root_);
    for (const OpenScreen& screen : open) search.screens.push_back(screen.screen);
    search.canvasTakes = open.empty() || !open.back().screen->modal;
    FindTopmost(*root_, root_->worldTransform(), std::nullopt, LayerOf(*root_, kScreensLayer), search);
    return const_cast<Element*>(search.hit);
}

Element* Engine::PressableAt(Vec2 canvasPoint) const {
    Element* pressed = HitTest(canvasPoint);
    while (pressed && !pressed->button) pressed = pressed->parent();
    if (!pressed) return nullptr;
    // A button that cannot be pressed still takes the tap: nothing under it gets it.
    // ... and so does one whose handler's component is gone or closing.
    const Button& button = *pressed->button;
    if (!button.interactable || !pressed->activeInHierarchy() || !button.binding || !Resolve(button.target))
        return nullptr;
    return pressed;
}

Element* Engine::Tap(Vec2 canvasPoint) {
    PointerDown(canvasPoint);
    return PointerUp(canvasPoint);
}

Element* Engine::PointerDown(Vec2 canvasPoint) {
    held_ = PressableAt(canvasPoint);
    return held_;
}

Element* Engine::PointerUp(std::optional<Vec2> canvasPoint) {
    Element* const held = std::exchange(held_, nullptr);
    StartBeforeInput();
    // Whatever changed while it was held (a dialog opened over it, the button turned off) counts.
    if (!held || !canvasPoint || PressableAt(*canvasPoint) != held) return nullptr;
    // The handler may change the button itself: keep what the call needs.
    const Button& button = *held->button;
    const HandlerBinding& binding = *button.binding;
    const std::string argument = button.argument;
    binding.invoke(*Resolve(button.target), argument);  // PressableAt found it alive
    return held;
}

void Engine::Pause(bool paused) {
    for (const auto& listener : pauseListeners_) listener(paused);
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = components_[i]) component->OnApplicationPause(paused);
    }
}

void Engine::AddPauseListener(std::function<void(bool paused)> listener) {
    pauseListeners_.push_back(std::move(listener));
}

bool Engine::Key(const KeyPress& key) {
    StartBeforeInput();
    for (const OpenScreen& screen : ScreensTakingInput(*root_)) {
        if (OfferKey(*screen.screen, key)) return true;
    }
    return false;
}

}  // namespace quorp
