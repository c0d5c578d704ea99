// Building a template instance: elements, components, bindings, button targets, then Awake.
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/grid_layout.h"
#include "engine/template.h"
#include "services/services.h"

namespace quorp {

namespace {

std::unique_ptr<Element> MakeElement(const ElementSpec& described) {
    auto element = std::make_unique<Element>(described.name);
    element->tag = described.tag;
    element->SetActive(described.active);
    element->size = described.size;
    element->anchor = described.anchor;
    element->pivot = described.pivot;
    element->localPosition = described.localPosition;
    element->localScale = described.localScale;
    element->localRotation = described.localRotation;
    element->image = described.image;
    element->text = described.text;
    // The spec's button also says where its handler component sits. Only the button itself is
    // copied here; its target and binding are filled in once every component exists.
    if (described.button) element->button = described.button->button;
    element->grid = described.grid;
    element->mask = described.mask;
    element->groupOpacity = described.groupOpacity;
    element->trigger = described.trigger;
    element->collider = described.collider;
    element->modal = described.modal;
    element->layer = described.layer;
    element->ignoreLayout = described.ignoreLayout;
    return element;
}

// The layout was checked at load, so a failure here means the classes changed under it.
[[noreturn]] void BindingFailed(const Template& layout, const std::string& field,
                                const std::string& problem) {
    // Thrown while the instance is still owned by a local pointer in InstantiatePlaced, so
    // unwinding frees the half-bound tree and the engine's own tree never receives it.
    throw PackagingError(layout.file() + ": template '" + layout.name() + "': field '" + field +
                         "': " + problem);
}

}  // namespace

Element& Engine::Instantiate(std::string_view templateName, Vec2 position, Element* parent) {
    Result<const Template*> layout = templates_.Load(templateName);
    if (!layout) throw PackagingError(layout.error().message);
    return Instantiate(**layout, position, parent);
}

Element& Engine::Instantiate(const Template& layout, Vec2 position, Element* parent) {
    // Passing no rotation is not the same as passing zero: the root then keeps the local rotation
    // its template describes.
    return InstantiatePlaced(layout, position, std::nullopt, parent);
}

Element& Engine::Instantiate(std::string_view templateName, Vec2 position, float rotation, Element* parent) {
    Result<const Template*> layout = templates_.Load(templateName);
    if (!layout) throw PackagingError(layout.error().message);
    return Instantiate(**layout, position, rotation, parent);
}

Element& Engine::Instantiate(const Template& layout, Vec2 position, float rotation, Element* parent) {
    return InstantiatePlaced(layout, position, rotation, parent);
}

// Builds the tree detached, binds it, then attaches, places and lays it out before calling Awake.
// The specs must hold a root, marked by a negative parent, and list each parent before its
// children, because parents are looked up among the elements already built.
Element& Engine::InstantiatePlaced(const Template& layout, Vec2 position, std::optional<float> rotation,
                                   Element* parent) {
    const std::vector<ElementSpec>& specs = layout.elements();
    std::vector<Element*> built;
    built.reserve(specs.size());
    std::unique_ptr<Element> instance;
    for (const ElementSpec& described : specs) {
        std::unique_ptr<Element> element = MakeElement(described);
        Element* added = element.get();
        if (described.parent < 0) {
            instance = std::move(element);
        } else {
            // With parents -1, 0, 0, 1 the first element is the root, the next two are its
            // children and the fourth hangs under the second.
            built[described.parent]->AddChild(std::move(element));
        }
        // Pushed once per spec, so a spec and its element share an index; the parent lookup, the
        // bindings and the button targets below rely on it.
        built.push_back(added);
        for (const ComponentSpec& component : described.components) {
            added->AddComponent(component.componentClass->create());
        }
    }
    instance->templateName = layout.name();

    // Bindings may point at components further down the tree, so they wait until all exist.
    for (std::size_t i = 0; i < specs.size(); ++i) {
        for (std::size_t c = 0; c < specs[i].components.size(); ++c) {
            const ComponentSpec& described = specs[i].components[c];
            // Relies on AddComponent keeping the order in which components were added, so that
            // position c is the one made from spec c.
            Component& component = *built[i]->components()[c];
            for (const auto& [fieldName, elementNames] : described.elementBindings) {
                std::vector<Element*> targets;
                for (const std::string& name : elementNames) targets.push_back(built[layout.IndexOf(name)]);
                std::string problem =
                    described.componentClass->FindField(fieldName)->bindElements(component, targets);
                if (!problem.empty()) BindingFailed(layout, fieldName, problem);
            }
            for (const auto& [fieldName, templateName] : described.templateBindings) {
                described.componentClass->FindField(fieldName)->bindTemplate(component,
                                                                             &templates_.Get(templateName));
            }
            for (const auto& [fieldName, clipNames] : described.clipBindings) {
                std::vector<AudioClip> clips;
                for (const std::string& name : clipNames) clips.push_back(services_.audio.LoadClip(name));
                described.componentClass->FindField(fieldName)->bindClips(component, std::move(clips));
            }
            for (const auto& [fieldName, value] : described.values) {
                std::string problem =
                    described.componentClass->FindField(fieldName)->setValue(component, value);
                if (!problem.empty()) BindingFailed(layout, fieldName, problem);
            }
        }
        // A negative owner means the button has no component to call. Otherwise the owner is an
        // element index and componentIndex a position in that element's list, used for specs and
        // built alike.
        if (const auto& button = specs[i].button; button && button->componentOwner >= 0) {
            Component& target = *built[button->componentOwner]->components()[button->componentIndex];
            const ComponentClass& targetClass =
                *specs[button->componentOwner].components[button->componentIndex].componentClass;
            built[i]->button->target = target.handle();
            built[i]->button->binding = targetClass.FindHandler(button->button.handler);
        }
    }

    // Joining the tree comes first, since world position and rotation are worked out against the
    // parent. The layout pass below starts at the instance, so a grid on the parent places the new
    // child in a later pass.
    Element& root = (parent ? *parent : *root_).AddChild(std::move(instance));
    root.SetWorldPosition(position);
    if (rotation) root.SetWorldRotation(*rotation);
    ApplyGridLayouts(root);

    // Awake in tree order, over the components as built: one that an earlier Awake destroyed is
    // still awakened, since destroys wait for the end of the frame.
    std::vector<Component*> awakening;
    // Gathered before the first call because an Awake may add components, which would change the
    // lists being walked. Components added that way are not awakened by this loop.
    for (Element* element : built) {
        for (const auto& component : element->components()) awakening.push_back(component.get());
    }
    for (Component* component : awakening) {
        component->awake_ = true;
        component->Awake();
    }
    // The tree owns the element. It may already be pending destroy if an Awake asked for that, as
    // ClaimSingleInstance does for a second instance.
    return root;
}

}  // namespace quorp
