/*
 * Looks up component classes, fields and handlers in the tables that registration filled. A name
 * or type that is not there gives null, which the caller has to check.
 */
#include "engine/describe.h"

#include <algorithm>

#include "engine/component_registry.h"

namespace quorp {

const FieldBinding* ComponentClass::FindField(std::string_view fieldName) const {
    // Searched in the order of declaration, so the first of two equal names wins.
    auto found = std::find_if(fields.begin(), fields.end(),
                              [fieldName](const FieldBinding& field) { return field.name == fieldName; });
    return found == fields.end() ? nullptr : &*found;
}

const HandlerBinding* ComponentClass::FindHandler(std::string_view handlerName) const {
    auto found = std::find_if(handlers.begin(), handlers.end(), [handlerName](const HandlerBinding& handler) {
        return handler.name == handlerName;
    });
    return found == handlers.end() ? nullptr : &*found;
}

const ComponentClass* ComponentRegistry::Find(std::string_view className) const {
    auto found = classes_.find(className);
    return found == classes_.end() ? nullptr : found->second.get();
}

const ComponentClass* ComponentRegistry::ClassOf(const Component& component) const {
    // typeid gives the object's actual class: an unregistered subclass of a registered class is
    // not found.
    auto found = byType_.find(typeid(component));
    return found == byType_.end() ? nullptr : found->second;
}

}  // namespace quorp
