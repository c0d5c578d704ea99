// Moving an element to another parent within one tree, without it leaving the engine.
#include <algorithm>
#include <stdexcept>

#include "engine/element.h"
#include "engine/engine.h"

namespace quorp {

namespace {

// The local scale that gives `world` under a parent of world scale `parent`; a collapsed axis
// cannot be undone, so it keeps `local`.
float LocalScaleFor(float world, float parent, float local) {
    return parent != 0 ? world / parent : local;
}

}  // namespace

void Element::SetParent(Element& newParent, bool keepWorldPosition) {
    if (!parent_) throw std::logic_error("'" + name + "' has no parent to move from");
    if (newParent.engine_ != engine_)
        throw std::logic_error("'" + name + "' cannot move into another engine's tree");
    for (const Element* above = &newParent; above; above = above->parent_) {
        if (above == this)
            throw std::logic_error("'" + name + "' cannot move under itself or its own descendant");
    }
    const Vec2 position = worldPosition();
    const Vec3 scale = worldScale();

    // The ownership moves straight across, so the engine never sees the element leave its tree.
    auto& siblings = parent_->children_;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const std::unique_ptr<Element>& c) { return c.get() == this; });
    std::unique_ptr<Element> moved = std::move(*found);
    siblings.erase(found);
    parent_ = &newParent;
    newParent.children_.push_back(std::move(moved));

    if (destroyPending_ && engine_) {
        // It may have been pending only as part of the subtree it leaves: it still goes, on its own.
        auto& pending = engine_->pendingDestroys_;
        if (std::find(pending.begin(), pending.end(), this) == pending.end()) pending.push_back(this);
    } else if (newParent.destroyPending_) {
        MarkDestroyPending();  // it joins a subtree that goes at the end of the frame
    }

    if (!keepWorldPosition) return;
    const Vec3 parentScale = newParent.worldScale();
    localScale = {LocalScaleFor(scale.x, parentScale.x, localScale.x),
                  LocalScaleFor(scale.y, parentScale.y, localScale.y),
                  LocalScaleFor(scale.z, parentScale.z, localScale.z)};
    SetWorldPosition(position);
}

}  // namespace quorp
