/*
 * Builds and takes apart a tree in which parents own their children and components, and computes
 * world placement from it. Attaching or detaching a subtree goes through SetEngine, which keeps
 * the engine pointer the same throughout it and registers or unregisters its components to match.
 * World transforms are not stored: they are recomputed from the parents on request, so a changed
 * local field takes effect at the next call. The world setters solve the same equations backwards
 * for the local fields. Destruction ends the sequences of the whole subtree first, then drops
 * components, then children.
 */
#include "engine/element.h"

#include <algorithm>
#include <stdexcept>

#include "engine/component.h"
#include "engine/engine.h"

namespace quorp {

Element::Element(std::string elementName) : name(std::move(elementName)) {}

Element::~Element() {
    // The handles' shared cell goes first, before ending sequences runs the destructors of frame
    // locals.
    self_.reset();
    // No frame of the subtree may outlive a component it reaches into.
    EndSequencesOfSubtree();
    // Components go first, while the children they may point at are still there.
    if (engine_) {
        // Only an element destroyed while still in an engine's tree gets here with an engine;
        // RemoveChild has already unregistered a detached one.
        for (auto& component : components_) engine_->Unregister(*component);
    }
    components_.clear();
    children_.clear();
}

Element& Element::AddChild(std::unique_ptr<Element> child) {
    Element& added = *child;
    added.parent_ = this;
    children_.push_back(std::move(child));
    // A pending destroy spreads to late arrivals, and is set before SetEngine registers their
    // components. The reverse does not hold: a child already pending stays so under a parent that
    // is not.
    if (destroyPending_) added.MarkDestroyPending();
    added.SetEngine(engine_);
    return added;
}

std::unique_ptr<Element> Element::RemoveChild(Element& child) {
    auto found = std::find_if(children_.begin(), children_.end(),
                              [&child](const std::unique_ptr<Element>& c) { return c.get() == &child; });
    // Thrown before anything is changed, so a failed call leaves both trees as they were.
    if (found == children_.end())
        throw std::logic_error("'" + child.name + "' is not a child of '" + name + "'");
    std::unique_ptr<Element> removed = std::move(*found);
    children_.erase(found);
    removed->parent_ = nullptr;
    removed->SetEngine(nullptr);
    return removed;
}

void Element::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const std::unique_ptr<Element>& c) { return c.get() == this; });
    // Moves this element to the end and keeps the others in order: A B C D with B moved becomes A
    // C D B. For the last sibling the rotation does nothing.
    std::rotate(found, found + 1, siblings.end());
}

std::size_t Element::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const std::unique_ptr<Element>& c) { return c.get() == this; });
    return static_cast<std::size_t>(found - siblings.begin());
}

Element* Element::FindChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

// With duplicate names the first in tree order wins, so a deep match under an earlier child beats
// a direct child further on.
Element* Element::FindDescendant(std::string_view descendantName) {
    if (name == descendantName) return this;
    for (const auto& child : children_) {
        if (Element* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

Element& Element::screen() {
    // Outside an engine's tree, the top of the detached tree.
    const Element* canvas = engine_ ? &engine_->root() : nullptr;
    // Called on the canvas root itself, the loop never steps and the root is returned.
    Element* current = this;
    while (current->parent_ && current->parent_ != canvas) current = current->parent_;
    return *current;
}

bool Element::activeInHierarchy() const {
    for (const Element* e = this; e; e = e->parent_) {
        if (!e->active_) return false;
    }
    return true;
}

void Element::SetActive(bool active) {
    active_ = active;
}

WorldTransform Element::worldTransform() const {
    if (!parent_) return {localPosition, localScale, localRotation};
    return TransformUnder(parent_->worldTransform());
}

// Needs a parent, whose size and pivot place the anchor. `parentWorld` may differ from the
// parent's real transform: the draw list passes one shrunk for a held button.
WorldTransform Element::TransformUnder(const WorldTransform& parentWorld) const {
    const Vec2 anchorOffset{(anchor.x - parent_->pivot.x) * parent_->size.x,
                            (anchor.y - parent_->pivot.y) * parent_->size.y};
    const Vec3& parentScale = parentWorld.scale;
    // Mirroring reverses the sense of a turn: under a mirrored parent at 30 degrees, a local 10
    // gives 20.
    return {parentWorld.ToWorld(anchorOffset + localPosition),
            {parentScale.x * localScale.x, parentScale.y * localScale.y, parentScale.z * localScale.z},
            parentWorld.rotation + (parentWorld.mirrored() ? -localRotation : localRotation)};
}

void Element::SetWorldPosition(Vec2 position) {
    if (!parent_) {
        localPosition = position;
        return;
    }
    const WorldTransform parentWorld = parent_->worldTransform();
    const Vec2 anchorOffset{(anchor.x - parent_->pivot.x) * parent_->size.x,
                            (anchor.y - parent_->pivot.y) * parent_->size.y};
    // Undoes TransformUnder in reverse order: position, rotation, scale, then anchor offset. With
    // an unrotated parent at x 100, scale 2 and offset 25, world x 200 gives 100 / 2 - 25 = 25.
    const Vec2 fromParent = Rotate(position - parentWorld.position, -parentWorld.rotation);
    // A collapsed parent maps every local position onto one point: keep that axis as it is.
    if (parentWorld.scale.x != 0) localPosition.x = fromParent.x / parentWorld.scale.x - anchorOffset.x;
    if (parentWorld.scale.y != 0) localPosition.y = fromParent.y / parentWorld.scale.y - anchorOffset.y;
}

void Element::SetWorldRotation(float degrees) {
    if (!parent_) {
        localRotation = degrees;
        return;
    }
    const WorldTransform parentWorld = parent_->worldTransform();
    const float turn = degrees - parentWorld.rotation;
    // The same sign flip as in TransformUnder: 20 degrees under a mirrored parent at 30 is a turn
    // of -10, stored as 10.
    localRotation = parentWorld.mirrored() ? -turn : turn;
}

Rect Element::RectAt(const WorldTransform& world) const {
    const Vec2 lowerLeft{-pivot.x * size.x, -pivot.y * size.y};
    const Vec2 upperRight{(1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
    if (world.rotation == 0) {
        const Vec2 a = world.ToWorld(lowerLeft);
        const Vec2 b = world.ToWorld(upperRight);
        // A negative scale swaps the corners, hence min and max. Width 100, pivot 0.25 and scale
        // -1 at x 0 map -25 and 75 to 25 and -75, so the box runs from -75 to 25.
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    const Vec2 corners[] = {world.ToWorld(lowerLeft), world.ToWorld(upperRight),
                            world.ToWorld({lowerLeft.x, upperRight.y}),
                            world.ToWorld({upperRight.x, lowerLeft.y})};
    Rect box{corners[0], corners[0]};
    for (const Vec2& corner : corners) {
        box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)};
        box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)};
    }
    return box;
}

Component& Element::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.element_ = this;
    components_.push_back(std::move(component));
    if (engine_) engine_->Register(added);
    return added;
}

void Element::SetEngine(Engine* engine) {
    // Stopping here skips the children too, which relies on a subtree sharing one engine pointer.
    if (engine_ == engine) return;
    if (engine_) {
        for (auto& component : components_) engine_->Unregister(*component);
        engine_->Forget(*this);
    }
    engine_ = engine;
    if (engine_) {
        for (auto& component : components_) engine_->Register(*component);
    }
    for (auto& child : children_) child->SetEngine(engine);
}

ElementHandle Element::handle() {
    // The shared cell holds only a pointer to the element, so handles never own or delete it.
    // Later calls reuse the same cell.
    if (!self_) self_ = std::make_shared<Element* const>(this);
    return ElementHandle(self_);
}

void Element::EndSequencesOfSubtree() {
    // By index: a frame's locals may add to the tree as they go.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->EndSequencesAndDelayedCalls();
    // The size is read again on each pass, so children appended meanwhile are reached too.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->EndSequencesOfSubtree();
}

void Element::MarkDestroyPending() {
    destroyPending_ = true;
    for (auto& child : children_) child->MarkDestroyPending();
}

}  // namespace quorp
