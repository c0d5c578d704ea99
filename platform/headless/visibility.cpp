/*
 * Decides what can be seen by walking the live tree once, noting its elements in order and the
 * owner of each component. The fields of the described components then give the set of elements
 * they refer to. The last loop runs over the walk's list, not over that set, because the set is
 * sorted by address and would lose the tree order.
 */
#include "platform/headless/visibility.h"

#include <map>
#include <set>

#include "engine/component.h"
#include "engine/component_registry.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/template.h"

namespace quorp {
namespace {

void CollectLive(const Element& element, std::vector<const Element*>& elements,
                 std::map<const Component*, const Element*>& components) {
    // Returning here drops the whole subtree, so the children of a closing element count as gone
    // even if they are not marked themselves.
    if (element.destroyPending()) return;
    elements.push_back(&element);
    for (const auto& component : element.components()) components.emplace(component.get(), &element);
    for (const auto& child : element.children()) CollectLive(*child, elements, components);
}

}  // namespace

bool IsVisible(const Element& element) {
    if (element.destroyPending()) return false;
    for (const Element* at = &element; at; at = at->parent()) {
        if (!at->activeSelf()) return false;
    }
    // A zero in x or y leaves no area to see; z is not looked at.
    const Vec3 scale = element.worldScale();
    return scale.x != 0 && scale.y != 0;
}

std::vector<const Element*> VisibleBoundElements(const Engine& engine) {
    std::vector<const Element*> live;
    std::map<const Component*, const Element*> components;
    CollectLive(engine.root(), live, components);

    // A field may still hold an element or component that is gone: only pointers that match the
    // live tree are followed.
    const ComponentRegistry& registry = engine.templates().registry();
    std::set<const Element*> bound;
    for (const auto& [component, owner] : components) {
        const ComponentClass* described = registry.ClassOf(*component);
        if (!described) continue;
        for (const FieldBinding& field : described->fields) {
            if (!field.boundTargets) continue;
            const BoundTargets targets = field.boundTargets(*component);
            // These may include elements that are gone; they are only compared by address with the
            // live ones below, so a stale pointer is not followed.
            bound.insert(targets.elements.begin(), targets.elements.end());
            for (const Component* target : targets.components) {
                if (auto found = components.find(target); found != components.end())
                    bound.insert(found->second);
            }
        }
    }
    std::vector<const Element*> visible;
    for (const Element* element : live) {
        if (bound.contains(element) && IsVisible(*element)) visible.push_back(element);
    }
    return visible;
}

}  // namespace quorp
