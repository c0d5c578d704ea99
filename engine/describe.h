#pragma once
// What a component class offers to layouts: its fields (bound to elements, components, templates,
// sounds or plain values) and its button handlers, declared once per class:
//
//   static void Describe(Describer<Tile>& d) {
//       d.Field("Front", &Tile::Front);          // Element*: the element named "Front"
//       d.Field("Keys", &Tile::Keys);            // std::vector<Element*>: "Keys[0]", "Keys[1]", ...
//       d.Field("Counter", &Tile::Counter);      // SomeComponent*: that component on "Counter"
//       d.Field("info", &Tile::info);            // const Template*: a template named in the layout
//       d.Field("Music", &Tile::Music);          // std::vector<AudioClip>: sounds named in the layout
//       d.Value("Speed", &Tile::Speed);          // float/int/bool/std::string, optional in layouts
//       d.Handler("Flip", &Tile::Flip);          // void() or void(int) or void(const std::string&)
//       d.State("Flipping", &Tile::Flipping);    // bool/int/float/std::string member, or a getter:
//       d.State("FaceUp", &Tile::faceUp);        // shown by the headless dump, never set by layouts
//   }
//   registry.Register<Tile>("Tile");   // component_registry.h
//
// Element and component fields bind by default to the element of the same name in the template
// (arrays to "Name[0]", "Name[1]", ... as far as they go); a layout may name another element.
#include <array>
#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/component.h"
#include "engine/element.h"
#include "engine/state_value.h"
#include "services/audio.h"

namespace quorp {

class Template;

// A field's current targets, as pointers only.
struct BoundTargets {
    std::vector<const Element*> elements;
    std::vector<const Component*> components;
};

enum class FieldKind { Element, Elements, Template, Clip, Clips, Value };

struct FieldBinding {
    std::string name;
    FieldKind kind = FieldKind::Element;
    std::size_t fixedCount = 0;  // std::array fields: exactly this many elements
    // Element and Elements: receives the bound elements; returns an error text or "".
    std::function<std::string(Component&, const std::vector<Element*>&)> bindElements;
    std::function<void(Component&, const Template*)> bindTemplate;
    std::function<void(Component&, std::vector<AudioClip>)> bindClips;
    // Value: parses the layout's text; returns an error text or "".
    std::function<std::string(Component&, std::string_view)> setValue;
    // Element and Elements: what the field holds now (a component field: the component). The
    // pointers may outlive what they point at, so a reader matches them against the live tree.
    std::function<BoundTargets(const Component&)> boundTargets;
};

// A piece of a component's state that tests and tools read.
struct StateField {
    std::string name;
    std::function<StateValue(const Component&)> read;
};

enum class ArgumentKind { None, Int, String };

struct HandlerBinding {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    std::function<void(Component&, const std::string&)> invoke;
};

struct ComponentClass {
    std::string name;
    std::type_index type = typeid(Component);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldBinding> fields;
    std::vector<HandlerBinding> handlers;
    std::vector<StateField> state;
    const FieldBinding* FindField(std::string_view fieldName) const;
    const HandlerBinding* FindHandler(std::string_view handlerName) const;
};

namespace describe_detail {
template <class T>
std::string ParseValue(std::string_view text, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        out = std::string(text);
        return "";
    } else if constexpr (std::is_same_v<T, bool>) {
        if (text == "true" || text == "1")
            out = true;
        else if (text == "false" || text == "0")
            out = false;
        else
            return "expected true or false, got '" + std::string(text) + "'";
        return "";
    } else {
        T value{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) {
            return "expected a number, got '" + std::string(text) + "'";
        }
        out = value;
        return "";
    }
}
}  // namespace describe_detail

template <class T>
concept StateType = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, std::string>;

// A component field's type. A template field (const Template*) is its own overload and fails
// first, so a file need not see the whole Template class to describe its fields.
template <class T>
concept ComponentType = !std::is_same_v<T, const Template> && std::is_base_of_v<Component, T>;

template <class C>
class Describer {
  public:
    explicit Describer(ComponentClass& target) : target_(target) {}

    void Field(std::string name, Element* C::*member) {
        AddElements(
            std::move(name), FieldKind::Element, 0,
            [member](C& c, const std::vector<Element*>& found) {
                c.*member = found.front();
                return std::string();
            },
            [member](const C& c) {
                return BoundTargets{{c.*member}, {}};
            });
    }
    void Field(std::string name, std::vector<Element*> C::*member) {
        AddElements(
            std::move(name), FieldKind::Elements, 0,
            [member](C& c, const std::vector<Element*>& found) {
                c.*member = found;
                return std::string();
            },
            [member](const C& c) {
                return BoundTargets{{(c.*member).begin(), (c.*member).end()}, {}};
            });
    }
    template <std::size_t N>
    void Field(std::string name, std::array<Element*, N> C::*member) {
        AddElements(
            std::move(name), FieldKind::Elements, N,
            [member](C& c, const std::vector<Element*>& found) {
                for (std::size_t i = 0; i < N; ++i) (c.*member)[i] = found[i];
                return std::string();
            },
            [member](const C& c) {
                return BoundTargets{{(c.*member).begin(), (c.*member).end()}, {}};
            });
    }
    template <ComponentType T>
    void Field(std::string name, T* C::*member) {
        AddElements(
            std::move(name), FieldKind::Element, 0,
            [member](C& c, const std::vector<Element*>& found) {
                c.*member = found.front()->template GetComponent<T>();
                return c.*member ? std::string()
                                 : "element '" + found.front()->name + "' has no such component";
            },
            [member](const C& c) {
                return BoundTargets{{}, {c.*member}};
            });
    }
    template <ComponentType T>
    void Field(std::string name, std::vector<T*> C::*member) {
        AddElements(
            std::move(name), FieldKind::Elements, 0,
            [member](C& c, const std::vector<Element*>& found) {
                (c.*member).clear();
                for (Element* e : found) {
                    T* component = e->template GetComponent<T>();
                    if (!component) return "element '" + e->name + "' has no such component";
                    (c.*member).push_back(component);
                }
                return std::string();
            },
            [member](const C& c) {
                return BoundTargets{{}, {(c.*member).begin(), (c.*member).end()}};
            });
    }
    void Field(std::string name, const Template* C::*member) {
        FieldBinding binding = Named(std::move(name), FieldKind::Template);
        binding.bindTemplate = [member](Component& c, const Template* t) { static_cast<C&>(c).*member = t; };
        target_.fields.push_back(std::move(binding));
    }
    void Field(std::string name, AudioClip C::*member) {
        FieldBinding binding = Named(std::move(name), FieldKind::Clip);
        binding.bindClips = [member](Component& c, std::vector<AudioClip> clips) {
            static_cast<C&>(c).*member = clips.front();
        };
        target_.fields.push_back(std::move(binding));
    }
    void Field(std::string name, std::vector<AudioClip> C::*member) {
        FieldBinding binding = Named(std::move(name), FieldKind::Clips);
        binding.bindClips = [member](Component& c, std::vector<AudioClip> clips) {
            static_cast<C&>(c).*member = std::move(clips);
        };
        target_.fields.push_back(std::move(binding));
    }
    template <class T>
    requires(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) void Value(std::string name,
                                                                                   T C::*member) {
        FieldBinding binding = Named(std::move(name), FieldKind::Value);
        binding.setValue = [member](Component& c, std::string_view text) {
            return describe_detail::ParseValue(text, static_cast<C&>(c).*member);
        };
        target_.fields.push_back(std::move(binding));
    }

    void Handler(std::string name, void (C::*method)()) {
        target_.handlers.push_back(
            {std::move(name), ArgumentKind::None,
             [method](Component& c, const std::string&) { (static_cast<C&>(c).*method)(); }});
    }
    void Handler(std::string name, void (C::*method)(int)) {
        target_.handlers.push_back(
            {std::move(name), ArgumentKind::Int, [method](Component& c, const std::string& a) {
                 int value = 0;
                 std::from_chars(a.data(), a.data() + a.size(), value);
                 (static_cast<C&>(c).*method)(value);
             }});
    }
    void Handler(std::string name, void (C::*method)(const std::string&)) {
        target_.handlers.push_back(
            {std::move(name), ArgumentKind::String,
             [method](Component& c, const std::string& a) { (static_cast<C&>(c).*method)(a); }});
    }

    template <class T>
    requires StateType<T>
    void State(std::string name, T C::*member) {
        target_.state.push_back({std::move(name), [member](const Component& c) {
                                     return StateValue(static_cast<const C&>(c).*member);
                                 }});
    }
    template <class T>
    requires StateType<T>
    void State(std::string name, T (C::*getter)() const) {
        target_.state.push_back({std::move(name), [getter](const Component& c) {
                                     return StateValue((static_cast<const C&>(c).*getter)());
                                 }});
    }

  private:
    static FieldBinding Named(std::string name, FieldKind kind, std::size_t fixedCount = 0) {
        FieldBinding binding;
        binding.name = std::move(name);
        binding.kind = kind;
        binding.fixedCount = fixedCount;
        return binding;
    }
    template <class Bind, class Read>
    void AddElements(std::string name, FieldKind kind, std::size_t fixedCount, Bind bind, Read read) {
        FieldBinding binding = Named(std::move(name), kind, fixedCount);
        binding.bindElements = [bind](Component& c, const std::vector<Element*>& found) {
            return bind(static_cast<C&>(c), found);
        };
        binding.boundTargets = [read](const Component& c) { return read(static_cast<const C&>(c)); };
        target_.fields.push_back(std::move(binding));
    }
    ComponentClass& target_;
};

}  // namespace quorp
