#pragma once
// Screen templates: XML layouts under assets/screens/<Name>.xml describing an element tree, the
// components on it, their field bindings and the handlers of its buttons.
//
//   <template name="Sample">
//     <element name="Sample" tag="Sample" size="1080 1920">
//       <component class="SampleBoard">
//         <bind field="Counter" element="CountLabel"/>   <!-- optional: default is the field's name -->
//         <bind field="info" template="SampleDialog"/>
//         <bind field="Music" clips="sounds/music1 sounds/music2"/>
//         <set field="Speed" value="0.5"/>
//       </component>
//       <element name="Tile" position="0 200" size="300 300" anchor="0.5 0.5" pivot="0.5 0.5"
//                scale="1 1 1" active="true" mask="false" trigger="false" collider="false">
//         <image picture="tile" pictures="a b" color="#3366ffff" slice="48" raycast="true"/>
//         <text size="48" align="center" wrap="true" font="display" color="#000000"
//               shadow="#00000055">Tap me</text>
//         <button handler="Flip" argument="0" interactable="true" pressed="tile-pressed"/>
//         <grid cell="100 100" spacing="10 10" axis="horizontal" align="middle-center"/>
//       </element>
//     </element>
//   </template>
//
// Values: vectors "x y" / "x y z"; colours "#rrggbb", "#rrggbbaa" or "r g b a" (0 to 1); bools
// true|false; text align left|center|right; font text|display; image slice "b" or "left bottom right top"
// (nine-slice borders in source pixels); grid axis horizontal|vertical|both; grid align upper-left,
// upper-center, upper-right, middle-left, ..., lower-right. Every element needs a name, unique in its
// template; `opacity="0.5"` sets the group opacity of its subtree. A <text> may take raycast="true".
// `modal="true"` on a root blocks taps and keys for every screen under it; `layer="dialogs"` (a
// name of layers.h or an integer) draws the subtree above lower layers; `rotation="90"` turns an element
// (degrees, counter-clockwise, about its pivot); `ignoreLayout="true"` keeps an element out of its parent's
// grid. An unknown attribute or child tag is an error (it is a typo). Elements nest at most 64 deep and a
// template holds at most 10,000 elements.
//
// Repeated elements: `count="N"` (1 to 100, not on the root) makes N copies of the element and its
// subtree, named Name[0] .. Name[N-1], which is what a list field binds to by default. In the
// attributes of a copy and of its subtree (and of the <bind> and <set> lines of components in it),
// "{i}" stands for the copy's index:
//
//     <element name="ClavButton" count="12" size="150 150">
//       <element name="ClavLetter{i}" size="120 120"><image/></element>
//       <button handler="PressClav" argument="{i}"/>
//     </element>
//
// "{i}" outside a counted element, and a counted element inside another, are errors.
//
// Bindings: element and component fields bind by default to the element of the field's name, lists
// to "Name[0]", "Name[1]", ... (contiguous from 0, at least one; a std::array field needs exactly its
// size). `<bind field="F" element="E"/>`, `elements="A B C"`, `template="T"` or `clips="a b"` (one
// name for a single sound) binds explicitly; template and sound fields must be bound this way. A
// bound template must exist in the folder but loads only when instantiated, so templates may name
// each other. `<set field="F" value="V"/>` sets a value field. A <button> without a handler only
// takes taps.
//
// A button's handler belongs to the nearest component at or above the button that declares it; a
// handler taking an int needs an integer argument. Loading checks every binding against the
// component classes: a missing element, field, handler, class or template is an error naming the
// template and the name; malformed XML names file and line.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "engine/element.h"
#include "engine/packaging_error.h"

namespace quorp {

struct ComponentClass;
class ComponentRegistry;

struct ComponentSpec {
    const ComponentClass* componentClass = nullptr;
    // field name -> element names (explicit or by default), resolved and checked at load
    std::map<std::string, std::vector<std::string>, std::less<>> elementBindings;
    std::map<std::string, std::string, std::less<>> templateBindings;
    std::map<std::string, std::vector<std::string>, std::less<>> clipBindings;
    std::map<std::string, std::string, std::less<>> values;
};

struct ButtonSpec {
    Button button;            // handler, argument, interactable; target resolved at instantiation
    int componentOwner = -1;  // index into the template's element list of the element with the handler
    std::size_t componentIndex = 0;
};

// One element of a template, in depth-first order; `parent` indexes the same list (-1 for the root).
struct ElementSpec {
    int parent = -1;
    std::string name;
    std::string tag;
    bool active = true;
    Vec2 size{100, 100};
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees, counter-clockwise
    std::optional<Image> image;
    std::optional<TextLabel> text;
    std::optional<ButtonSpec> button;
    std::optional<GridLayout> grid;
    bool mask = false;
    float groupOpacity = 1;
    bool trigger = false;
    bool collider = false;
    bool modal = false;
    std::optional<int> layer;
    bool ignoreLayout = false;
    std::vector<ComponentSpec> components;
};

class Template {
  public:
    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    const std::vector<ElementSpec>& elements() const { return elements_; }
    // Index of the element with that name in elements(), or -1.
    int IndexOf(std::string_view elementName) const;

  private:
    friend class TemplateLibrary;
    friend class LayoutParser;
    std::string name_;
    std::string file_;
    std::vector<ElementSpec> elements_;
    std::map<std::string, int, std::less<>> indexByName_;
};

class TemplateLibrary {
  public:
    TemplateLibrary(std::filesystem::path screensFolder, const ComponentRegistry& registry);

    // Loads (once) and checks a template; the error names the file, line and binding.
    Result<const Template*> Load(std::string_view name);
    // Like Load, for callers that cannot go on without it.
    const Template& Get(std::string_view name);
    // Loads and checks every layout in the folder.
    Status LoadAll();
    // Parses a layout from text (tests, tools); `file` names it in errors.
    Result<const Template*> LoadFromText(std::string_view text, std::string file);

    const ComponentRegistry& registry() const { return registry_; }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    // Parses and checks a layout; `expectedName`, when not empty, is the name its file gives it.
    Result<const Template*> Add(std::string_view text, std::string file, std::string_view expectedName);
    // Loaded already, or a layout file for it is in the folder (bound templates load when used).
    bool Exists(std::string_view name) const;

    std::filesystem::path folder_;
    const ComponentRegistry& registry_;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> loaded_;
};

}  // namespace quorp
