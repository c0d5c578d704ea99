// Contacts: a collider entering a trigger is reported once, on the frame the rectangles begin to
// overlap.
#include <algorithm>

#include "engine/contacts.h"
#include "engine/engine.h"

namespace quorp {

namespace {

struct Volume {
    Element* element;
    Rect rect;
};

// Volumes are few: each is placed on its own. A rotated one is the upright box around it.
void CollectVolumes(Element& element, std::vector<Volume>& triggers, std::vector<Volume>& colliders) {
    if (!element.activeSelf()) return;
    if (element.trigger || element.collider) {
        const Rect rect = element.worldRect();
        if (element.trigger) triggers.push_back({&element, rect});
        if (element.collider) colliders.push_back({&element, rect});
    }
    for (const auto& child : element.children()) CollectVolumes(*child, triggers, colliders);
}

}  // namespace

void Engine::RunContacts() {
    std::vector<Volume> triggers;
    std::vector<Volume> colliders;
    CollectVolumes(*root_, triggers, colliders);

    std::vector<std::pair<Element*, Element*>> overlapping;
    std::vector<std::pair<Element*, Element*>> entering;
    for (const Volume& trigger : triggers) {
        for (const Volume& collider : colliders) {
            if (trigger.element == collider.element || !trigger.rect.Overlaps(collider.rect)) continue;
            const std::pair contact{trigger.element, collider.element};
            overlapping.push_back(contact);
            if (std::find(contacts_.begin(), contacts_.end(), contact) == contacts_.end()) {
                entering.push_back(contact);
            }
        }
    }
    contacts_ = std::move(overlapping);

    // Handlers may move, hide or destroy things: every entry was found before the first one runs.
    for (auto [trigger, collider] : entering) {
        const auto& components = trigger->components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (components[i]->destroyed_ || trigger->destroyPending()) continue;
            components[i]->OnTriggerEnter(*collider);
        }
    }
}

}  // namespace quorp
