/*
 * Turns XML layouts into checked Template objects and keeps the loaded ones by name. A library
 * call gets the text from a file or its caller and hands it to a parser made for that one layout.
 * The parser first reads the tree into a flat, depth-first list of element specs, then checks
 * bindings, values and button handlers against the component classes, since a binding may name an
 * element that comes later. Reading and checking share the parser's state: the current copy index,
 * the pending components and the first error, which ends the parse. The library stores a layout
 * after it has passed everything.
 */
#include "engine/template.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/formats.h"
#include "engine/component_registry.h"
#include "engine/template_values.h"

namespace quorp {

namespace {

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// The phrases complete messages of the form "field 'F' of 'C' takes ...", so a new kind needs
// wording that fits after "takes".
const char* KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Element:
            return "one element";
        case FieldKind::Elements:
            return "a list of elements";
        case FieldKind::Template:
            return "a template";
        case FieldKind::Clip:
            return "one sound";
        case FieldKind::Clips:
            return "a list of sounds";
        case FieldKind::Value:
            return "a value";
    }
    // Reached when the value matches none of the cases above, so that the function still returns a
    // string.
    return "?";
}

// Template names are file names in the screens folder: nothing that could leave it.
bool IsPlainName(std::string_view name) {
    // The check compares against ASCII ranges and does not depend on the locale. Dots and slashes
    // fail, so "../Sample" is refused, and so are "Sample.xml" and an empty name.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// Bounds on what a layout may ask for: the engine walks element trees by recursion, and counts
// multiply what a layout holds.
constexpr int kDeepestNesting = 64;
// A counted element cannot sit inside another, so this is also the most times any one <element>
// tag can be read.
constexpr int kMostCopies = 100;
// Copies count towards this too: a counted element with 100 copies of a subtree of 20 elements
// uses 2,000.
constexpr std::size_t kMostElements = 10'000;

// Replaced in attribute values by WithCopyIndex.
constexpr std::string_view kCopyIndex = "{i}";

}  // namespace

// The map's std::less<> comparator lets the lookup take a string_view without building a
// std::string.
int Template::IndexOf(std::string_view elementName) const {
    auto found = indexByName_.find(elementName);
    return found == indexByName_.end() ? -1 : found->second;
}

// Reads one layout document into a Template, then checks every binding against the component
// classes. Errors carry the file, the line and the template's name.
class LayoutParser {
  public:
    // The text is kept as a view and the registry as a reference, so both must outlive the parser.
    // The file name is used in messages and stored in the template; nothing is opened here.
    LayoutParser(std::string_view text, std::string file, const ComponentRegistry& registry,
                 std::function<bool(std::string_view)> templateExists)
        : text_(text),
          file_(std::move(file)),
          registry_(registry),
          templateExists_(std::move(templateExists)) {}

    Result<std::unique_ptr<Template>> Parse() {
        pugi::xml_document document;
        if (Status parsed = ParseXml(document, text_, file_); !parsed) return parsed.error();
        // Must exist before the first read, because Failure looks at the layout's name.
        layout_ = std::make_unique<Template>();
        layout_->file_ = file_;
        if (!ReadTemplate(document.document_element()) || !CheckBindings()) return Error{error_};
        // layout_ is a member, so it is not moved implicitly on return; the unique_ptr has to be
        // moved out by hand. The parser holds no layout afterwards.
        return std::move(layout_);
    }

  private:
    // The <bind> and <set> lines of one component, kept for the checks once the tree is known.
    struct PendingComponent {
        // The component is found again by element index and position, not by pointer, because the
        // element list can reallocate while the rest of the tree is read.
        int element;
        std::size_t index;
        pugi::xml_node node;
        std::vector<pugi::xml_node> binds;
        std::vector<pugi::xml_node> sets;
        std::string copyIndex;  // what "{i}" stands for in its <bind> and <set> lines
    };

    using AttributeReader = std::function<bool(std::string_view value)>;

    // Returns false so that callers can write "return Failure(...)" and pass the stop up through
    // the recursion. The line is worked out from the node's offset in text_, so text_ must be the
    // same text the document was parsed from.
    bool Failure(pugi::xml_node at, const std::string& message) {
        error_ = file_ + ":" + std::to_string(LineOfOffset(text_, at.offset_debug())) + ": ";
        if (!layout_->name_.empty()) error_ += "template " + Quoted(layout_->name_) + ": ";
        error_ += message;
        return false;
    }

    // Runs the reader of every attribute of the node; an attribute without a reader is a typo.
    bool ReadAttributes(pugi::xml_node node,
                        const std::vector<std::pair<std::string_view, AttributeReader>>& readers) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            auto reader = std::find_if(readers.begin(), readers.end(),
                                       [&](const auto& entry) { return entry.first == attribute.name(); });
            // Readers are matched by exact name, so an attribute that a tag should accept must be
            // in its list even when its value is handled elsewhere, as "count" is in ReadCopy.
            if (reader == readers.end()) {
                return Failure(node,
                               "unknown attribute " + Quoted(attribute.name()) + " on <" + node.name() + ">");
            }
            // Every attribute value read through here has its copy index filled in before the
            // reader sees it. The bad-value message below quotes the value as written in the file,
            // not the expanded one.
            std::optional<std::string> value = WithCopyIndex(attribute.value());
            if (!value) {
                return Failure(node, "attribute " + Quoted(attribute.name()) + " of <" + node.name() +
                                         "> uses {i} outside an element with a count");
            }
            if (!reader->second(*value)) {
                return Failure(node, "attribute " + Quoted(attribute.name()) + " of <" + node.name() +
                                         "> has a bad value " + Quoted(attribute.value()));
            }
        }
        return true;
    }

    // The value with every "{i}" replaced by the index of the copy being read; nothing when there is
    // no copy to stand for.
    std::optional<std::string> WithCopyIndex(std::string_view value) const {
        // For copy 3, "a{i}b{i}" first yields "a3" and leaves "b{i}", then yields "b3" and leaves
        // nothing, giving "a3b3". Text already replaced is not scanned again. A value without the
        // placeholder skips the loop and comes back unchanged, even outside a copy.
        std::string replaced;
        for (std::size_t at = value.find(kCopyIndex); at != std::string_view::npos;
             at = value.find(kCopyIndex)) {
            if (copyIndex_.empty()) return std::nullopt;
            replaced.append(value.substr(0, at)).append(copyIndex_);
            value.remove_prefix(at + kCopyIndex.size());
        }
        return replaced.append(value);
    }

    // Tests that the attribute is present, not that it has content. An empty value passes here and
    // is left to the caller: ReadCopy refuses an empty element name, while an empty value in <set>
    // goes on to the field's own setter.
    bool Require(pugi::xml_node node, const char* attributeName) {
        if (node.attribute(attributeName)) return true;
        return Failure(node,
                       std::string("<") + node.name() + "> needs the attribute " + Quoted(attributeName));
    }

    // The error is placed at the first child, so the line reported is that of the stray content
    // and not of its parent tag.
    bool NoChildren(pugi::xml_node node) {
        if (pugi::xml_node child = node.first_child()) {
            return Failure(child, std::string("unexpected content in <") + node.name() + ">");
        }
        return true;
    }

    // Builds a reader that parses the text and writes the target on success, so a bad value leaves
    // the default in place and makes ReadAttributes fail. The reader holds a reference to the
    // target, which must therefore stay put until ReadAttributes returns.
    template <class T>
    static AttributeReader Into(T& target, std::optional<T> (*parse)(std::string_view)) {
        return [&target, parse](std::string_view text) {
            std::optional<T> value = parse(text);
            if (value) target = *value;
            return value.has_value();
        };
    }
    // Accepts any text, including an empty one; rules on the content are up to the caller.
    static AttributeReader IntoText(std::string& target) {
        return [&target](std::string_view text) {
            target = std::string(text);
            return true;
        };
    }

    // Reads the template's name, then its one root element, from which the rest of the tree is
    // read by recursion.
    bool ReadTemplate(pugi::xml_node node) {
        if (std::string_view(node.name()) != "template") {
            return Failure(node,
                           "the layout must start with <template>, not <" + std::string(node.name()) + ">");
        }
        std::string name;
        if (!ReadAttributes(node, {{"name", IntoText(name)}}) || !Require(node, "name")) return false;
        if (!IsPlainName(name))
            return Failure(node, "template name " + Quoted(name) + " is not a plain name");
        // Stored before the children are read, so that errors from here on name the template.
        layout_->name_ = name;
        pugi::xml_node root;
        for (pugi::xml_node child : node.children()) {
            // Text between the tags has an empty node name, so it is refused here along with other
            // tags and a second root.
            if (std::string_view(child.name()) != "element" || root) {
                return Failure(child, "a template holds exactly one root <element>");
            }
            root = child;
        }
        if (!root) return Failure(node, "a template holds exactly one root <element>");
        // Copies of the root would give several elements with parent -1, while a template has one
        // root.
        if (root.attribute("count")) return Failure(root, "the root <element> cannot have a count");
        return ReadElement(root, -1, 1);
    }

    // One element, or its copies when it has a count; `depth` is 1 for the root.
    bool ReadElement(pugi::xml_node node, int parent, int depth) {
        // Checked before anything is added: the root is depth 1, so depth 64 is still read and
        // depth 65 fails. Copies are siblings and share one depth.
        if (depth > kDeepestNesting) {
            return Failure(node, "elements nest deeper than " + std::to_string(kDeepestNesting) + " levels");
        }
        pugi::xml_attribute countAttribute = node.attribute("count");
        if (!countAttribute) return ReadCopy(node, parent, depth, false);
        // "{i}" has one meaning in a copy, so the names of copies inside copies would clash.
        if (!copyIndex_.empty()) return Failure(node, "an <element> with a count inside another one");
        // The count is parsed from the raw attribute, before any "{i}" is replaced. Zero, negative
        // and non-integer counts fail rather than yield no element.
        std::optional<int> count = ParseIntValue(countAttribute.value());
        if (!count || *count < 1 || *count > kMostCopies) {
            return Failure(node, "the count of an <element> must be from 1 to " +
                                     std::to_string(kMostCopies) + ", not " + Quoted(countAttribute.value()));
        }
        for (int i = 0; i < *count; ++i) {
            // Set for the whole subtree of this copy: the attributes read below, and the
            // components, which remember it for their later checks.
            copyIndex_ = std::to_string(i);
            if (!ReadCopy(node, parent, depth, true)) return false;
        }
        // Back to empty, so that "{i}" in a following sibling is an error again and that sibling
        // may have a count of its own.
        copyIndex_.clear();
        return true;
    }

    // Reads the element once; a copy of a counted element is named Name[i].
    bool ReadCopy(pugi::xml_node node, int parent, int depth, bool counted) {
        if (layout_->elements_.size() >= kMostElements) {
            return Failure(node, "a template holds at most " + std::to_string(kMostElements) + " elements");
        }
        // The element is added before its children are read, which gives depth-first order and a
        // parent index smaller than that of its children. ResolveButton's walk up the parents
        // relies on that to end at the root.
        int index = static_cast<int>(layout_->elements_.size());
        layout_->elements_.emplace_back();
        // Looks the element up afresh at each call. Reading a child element appends to the list
        // and may reallocate it, which would leave an older reference dangling.
        auto described = [&]() -> ElementSpec& { return layout_->elements_[index]; };
        described().parent = parent;
        // This reference is good until the first child is read; the loop over the children goes
        // through described() instead.
        ElementSpec& e = described();
        if (!ReadAttributes(node, {{"name", IntoText(e.name)},
                                   {"tag", IntoText(e.tag)},
                                   {"active", Into(e.active, ParseBoolValue)},
                                   {"position", Into(e.localPosition, ParseVec2Value)},
                                   {"size", Into(e.size, ParseVec2Value)},
                                   {"anchor", Into(e.anchor, ParseVec2Value)},
                                   {"pivot", Into(e.pivot, ParseVec2Value)},
                                   {"scale", Into(e.localScale, ParseVec3Value)},
                                   {"rotation", Into(e.localRotation, ParseFloatValue)},
                                   {"mask", Into(e.mask, ParseBoolValue)},
                                   {"opacity", Into(e.groupOpacity, ParseFloatValue)},
                                   {"trigger", Into(e.trigger, ParseBoolValue)},
                                   {"collider", Into(e.collider, ParseBoolValue)},
                                   {"modal", Into(e.modal, ParseBoolValue)},
                                   {"layer",
                                    [&e](std::string_view text) {
                                        // The field is itself an optional, which Into cannot take
                                        // as a target, so the parse result is assigned directly. A
                                        // missing attribute leaves it empty, which is different
                                        // from layer 0.
                                        e.layer = ParseLayerValue(text);
                                        return e.layer.has_value();
                                    }},
                                   {"ignoreLayout", Into(e.ignoreLayout, ParseBoolValue)},
                                   {"count", [](std::string_view) { return true; }}}) ||
            !Require(node, "name")) {
            return false;
        }
        if (e.name.empty()) return Failure(node, "an element needs a name");
        // The suffix comes after the attribute has been expanded, so a counted "Tile" becomes
        // "Tile[0]", "Tile[1]" and so on. A count of 1 still gives "Tile[0]", the form that a list
        // field looks for by default.
        if (counted) e.name += "[" + copyIndex_ + "]";
        // Names are unique across the whole template, not just among siblings. An element inside a
        // counted one therefore needs "{i}" in its name once there are two copies, or the second
        // copy fails here.
        if (!layout_->indexByName_.emplace(e.name, index).second) {
            return Failure(node, "duplicate element name " + Quoted(e.name));
        }
        for (pugi::xml_node child : node.children()) {
            std::string_view tag = child.name();
            bool read = true;
            if (tag == "element") {
                read = ReadElement(child, index, depth + 1);
            } else if (tag == "component") {
                read = ReadComponent(child, index);
            } else if (tag == "image") {
                // Once fills the optional before the right-hand side dereferences it, so the order
                // of the two operands matters. The same holds for the text, button and grid
                // branches.
                read = Once(child, described().image) && ReadImage(child, *described().image);
            } else if (tag == "text") {
                read = Once(child, described().text) && ReadText(child, *described().text);
            } else if (tag == "button") {
                // Kept by element index, because the handler is resolved after the tree is read
                // and its errors should still point at the <button> line.
                buttonNodes_[index] = child;
                read = Once(child, described().button) && ReadButton(child, *described().button);
            } else if (tag == "grid") {
                read = Once(child, described().grid) && ReadGrid(child, *described().grid);
            } else {
                std::string what = child.type() == pugi::node_element ? "<" + std::string(tag) + ">" : "text";
                read = Failure(child, "unexpected " + what + " in <element> " + Quoted(described().name));
            }
            if (!read) return false;
        }
        return true;
    }

    // Creates the part with its default values, so that attributes left out of the tag keep those
    // defaults. A second tag of the same kind is refused rather than merged with the first.
    template <class Part>
    bool Once(pugi::xml_node node, std::optional<Part>& part) {
        if (part) return Failure(node, "a second <" + std::string(node.name()) + "> on one element");
        part.emplace();
        return true;
    }

    bool ReadImage(pugi::xml_node node, Image& image) {
        // Without a "pictures" attribute the list ends up empty, whatever a new Image starts with.
        image.pictures.clear();
        return ReadAttributes(node, {{"picture", IntoText(image.picture)},
                                     {"pictures",
                                      [&](std::string_view text) {
                                          image.pictures = SplitWords(text);
                                          return true;
                                      }},
                                     {"color", Into(image.color, ParseColorValue)},
                                     {"slice", Into(image.slice, ParseSliceValue)},
                                     {"raycast", Into(image.raycastTarget, ParseBoolValue)}}) &&
               NoChildren(node);
    }

    // The attributes give the style and the tag's content gives the label. The content does not
    // pass through ReadAttributes, so "{i}" in it stays as written.
    bool ReadText(pugi::xml_node node, TextLabel& label) {
        if (!ReadAttributes(node, {{"size", Into(label.fontSize, ParseFloatValue)},
                                   {"align", Into(label.align, ParseTextAlignValue)},
                                   {"wrap", Into(label.wrap, ParseBoolValue)},
                                   {"font", Into(label.font, ParseFontValue)},
                                   {"color", Into(label.color, ParseColorValue)},
                                   {"shadow",
                                    [&](std::string_view text) {
                                        // As with an element's layer, the field is an optional and
                                        // is assigned directly; without the attribute the label
                                        // has no shadow colour from the layout.
                                        label.shadow = ParseColorValue(text);
                                        return label.shadow.has_value();
                                    }},
                                   {"raycast", Into(label.raycastTarget, ParseBoolValue)}})) {
            return false;
        }
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) {
                return Failure(child, "a <text> holds only its text");
            }
            // Appended rather than assigned, because the content can arrive as several nodes, for
            // example plain text followed by a CDATA section.
            label.text += child.value();
        }
        return true;
    }

    // Stores the handler and argument as text. Whether some component declares the handler is
    // settled later by ResolveButton, when every component's class is known.
    bool ReadButton(pugi::xml_node node, ButtonSpec& described) {
        return ReadAttributes(node,
                              {{"handler", IntoText(described.button.handler)},
                               {"argument", IntoText(described.button.argument)},
                               {"pressed", IntoText(described.button.pressedPicture)},
                               {"interactable", Into(described.button.interactable, ParseBoolValue)}}) &&
               NoChildren(node);
    }

    bool ReadGrid(pugi::xml_node node, GridLayout& grid) {
        return ReadAttributes(node, {{"cell", Into(grid.cellSize, ParseVec2Value)},
                                     {"spacing", Into(grid.spacing, ParseVec2Value)},
                                     {"axis", Into(grid.expandAxis, ParseAxisValue)},
                                     {"align", Into(grid.childAlignment, ParseChildAlignmentValue)}}) &&
               NoChildren(node);
    }

    // Finds the class at once but only collects the <bind> and <set> lines, since the elements
    // they name may not have been read yet.
    bool ReadComponent(pugi::xml_node node, int element) {
        std::string className;
        if (!ReadAttributes(node, {{"class", IntoText(className)}}) || !Require(node, "class")) return false;
        ComponentSpec described;
        described.componentClass = registry_.Find(className);
        if (!described.componentClass) return Failure(node, "unknown component class " + Quoted(className));
        std::vector<ComponentSpec>& components = layout_->elements_[element].components;
        // The size is taken before the push, which makes it the position the new component is
        // about to get. The copy index is saved too, because the parser will have moved on by the
        // time the lines are checked.
        PendingComponent pending{element, components.size(), node, {}, {}, copyIndex_};
        components.push_back(std::move(described));
        for (pugi::xml_node child : node.children()) {
            std::string_view tag = child.name();
            if (tag == "bind") {
                pending.binds.push_back(child);
            } else if (tag == "set") {
                pending.sets.push_back(child);
            } else {
                return Failure(child, "unexpected content in <component> " + Quoted(className));
            }
        }
        pending_.push_back(std::move(pending));
        return true;
    }

    // ---- checks, once the whole tree is read ----

    bool CheckBindings() {
        // Components are checked in document order, so the first error found belongs to the
        // earliest faulty one. Buttons come afterwards and need no more than the components'
        // classes.
        for (PendingComponent& pending : pending_) {
            if (!CheckComponent(pending)) return false;
        }
        for (std::size_t i = 0; i < layout_->elements_.size(); ++i) {
            if (!ResolveButton(static_cast<int>(i))) return false;
        }
        return true;
    }

    // The reference stays valid during the checks because no element or component is added once
    // the tree is read.
    ComponentSpec& SpecOf(const PendingComponent& pending) {
        return layout_->elements_[pending.element].components[pending.index];
    }

    bool CheckComponent(PendingComponent& pending) {
        // Puts back the index that was current when the component was read, so that in copy 3 a
        // <bind> with element="Letter{i}" looks for "Letter3". It is empty for a component outside
        // a copy, where "{i}" is then an error.
        copyIndex_ = pending.copyIndex;
        ComponentSpec& described = SpecOf(pending);
        const ComponentClass& componentClass = *described.componentClass;
        // A throwaway instance receives the checked bindings and values, so the checks are the
        // class's own binders.
        std::unique_ptr<Component> probe = componentClass.create();
        // Names of the fields with a <bind> line; the last loop skips these and gives the
        // remaining fields their default binding.
        std::vector<std::string> bound;
        for (pugi::xml_node bind : pending.binds) {
            if (!CheckBind(bind, componentClass, described, *probe, bound)) return false;
        }
        for (pugi::xml_node set : pending.sets) {
            if (!CheckSet(set, componentClass, described, *probe)) return false;
        }
        for (const FieldBinding& field : componentClass.fields) {
            if (std::find(bound.begin(), bound.end(), field.name) != bound.end()) continue;
            if (!BindByDefault(pending.node, componentClass, field, described, *probe)) return false;
        }
        return true;
    }

    // Shared by the binding errors so that they all name both the field and its class.
    std::string FieldLabel(const ComponentClass& componentClass, std::string_view field) {
        return "field " + Quoted(field) + " of " + Quoted(componentClass.name);
    }

    // Checks one <bind> line: exactly one target attribute, a field the class has, no earlier
    // <bind> for it, and a target that suits the field's kind. The names are then stored in the
    // spec under the field's name.
    bool CheckBind(pugi::xml_node bind, const ComponentClass& componentClass, ComponentSpec& described,
                   Component& probe, std::vector<std::string>& bound) {
        std::string fieldName;
        std::optional<std::pair<std::string, std::string>> target;  // attribute, value
        auto targetReader = [&](const char* attribute) -> AttributeReader {
            return [&target, attribute](std::string_view text) {
                // A second target on the same line, such as element together with clips, is
                // refused here and reported as a bad value of the later attribute.
                if (target) return false;
                target.emplace(attribute, std::string(text));
                return true;
            };
        };
        if (!ReadAttributes(bind, {{"field", IntoText(fieldName)},
                                   {"element", targetReader("element")},
                                   {"elements", targetReader("elements")},
                                   {"template", targetReader("template")},
                                   {"clips", targetReader("clips")}}) ||
            !Require(bind, "field")) {
            return false;
        }
        if (!target) return Failure(bind, "<bind> needs one of element, elements, template or clips");
        const FieldBinding* field = componentClass.FindField(fieldName);
        if (!field) return Failure(bind, Quoted(componentClass.name) + " has no field " + Quoted(fieldName));
        if (std::find(bound.begin(), bound.end(), fieldName) != bound.end()) {
            return Failure(bind, FieldLabel(componentClass, fieldName) + " is bound twice");
        }
        bound.push_back(fieldName);
        const auto& [attribute, value] = *target;
        std::vector<std::string> names = SplitWords(value);
        bool elementsWanted = field->kind == FieldKind::Element || field->kind == FieldKind::Elements;
        // "element" and "elements" are both accepted for single and list fields; the number of
        // names is checked in CheckElements. A value field matches none of these and has to use
        // <set>.
        bool fits =
            ((attribute == "element" || attribute == "elements") && elementsWanted) ||
            (attribute == "template" && field->kind == FieldKind::Template) ||
            (attribute == "clips" && (field->kind == FieldKind::Clip || field->kind == FieldKind::Clips));
        if (!fits) {
            return Failure(bind, FieldLabel(componentClass, fieldName) + " takes " + KindName(field->kind) +
                                     ", not " + attribute);
        }
        // The value is taken whole, not split at spaces, so element="Big Tile" means one element
        // of that name while elements="Big Tile" means two.
        if (attribute == "element") names = {value};
        if (elementsWanted) return CheckElements(bind, componentClass, *field, names, described, probe);
        if (attribute == "template") {
            // Asks whether the template can be found and does not load it, so two templates that
            // name each other do not start an endless load.
            if (!templateExists_(value)) {
                return Failure(bind,
                               FieldLabel(componentClass, fieldName) + ": no template " + Quoted(value));
            }
            described.templateBindings[fieldName] = value;
            return true;
        }
        // A list of sounds needs at least one name and a single sound exactly one. The number is
        // all that is checked here; the sounds are not looked up.
        if (names.empty() || (field->kind == FieldKind::Clip && names.size() != 1)) {
            return Failure(bind, FieldLabel(componentClass, fieldName) + " takes " + KindName(field->kind) +
                                     ", got " + std::to_string(names.size()));
        }
        described.clipBindings[fieldName] = std::move(names);
        return true;
    }

    // Tries the text on the probe with the field's own setter, which returns an empty string on
    // success and the problem otherwise. The spec keeps the text itself, not the parsed value.
    bool CheckSet(pugi::xml_node set, const ComponentClass& componentClass, ComponentSpec& described,
                  Component& probe) {
        std::string fieldName;
        std::string value;
        if (!ReadAttributes(set, {{"field", IntoText(fieldName)}, {"value", IntoText(value)}}) ||
            !Require(set, "field") || !Require(set, "value")) {
            return false;
        }
        const FieldBinding* field = componentClass.FindField(fieldName);
        if (!field) return Failure(set, Quoted(componentClass.name) + " has no field " + Quoted(fieldName));
        if (field->kind != FieldKind::Value) {
            return Failure(set, FieldLabel(componentClass, fieldName) + " takes " + KindName(field->kind) +
                                    ", not a value");
        }
        if (described.values.contains(fieldName)) {
            return Failure(set, FieldLabel(componentClass, fieldName) + " is set twice");
        }
        if (std::string problem = field->setValue(probe, value); !problem.empty()) {
            return Failure(set, FieldLabel(componentClass, fieldName) + ": " + problem);
        }
        described.values[fieldName] = value;
        return true;
    }

    // Handles a field without a <bind> line. Errors point at the <component> tag, as there is no
    // line for the field itself. The names tried are the field's own, without a copy index, even
    // when the component sits in a copy.
    bool BindByDefault(pugi::xml_node at, const ComponentClass& componentClass, const FieldBinding& field,
                       ComponentSpec& described, Component& probe) {
        switch (field.kind) {
            case FieldKind::Element:
                return CheckElements(at, componentClass, field, {field.name}, described, probe);
            case FieldKind::Elements: {
                std::vector<std::string> names;
                // Stops at the first missing index: with Tile[0], Tile[1] and Tile[3] the list is
                // the first two. A field with a fixed size of 4 then fails in CheckElements with
                // "got 2".
                for (std::size_t i = 0;; ++i) {
                    std::string name = field.name + "[" + std::to_string(i) + "]";
                    if (layout_->IndexOf(name) < 0) break;
                    names.push_back(std::move(name));
                }
                if (names.empty()) {
                    return Failure(at, FieldLabel(componentClass, field.name) + ": no element " +
                                           Quoted(field.name + "[0]"));
                }
                return CheckElements(at, componentClass, field, names, described, probe);
            }
            case FieldKind::Template:
            case FieldKind::Clip:
            case FieldKind::Clips:
                return Failure(at, FieldLabel(componentClass, field.name) + " must be bound with <bind>");
            // A value field without a <set> line is no error; the spec simply holds no value for
            // it.
            case FieldKind::Value:
                return true;
        }
        return true;
    }

    // Common end of explicit and default element bindings: checks the number of names, finds each
    // element and lets the field's binder try them on the probe.
    bool CheckElements(pugi::xml_node at, const ComponentClass& componentClass, const FieldBinding& field,
                       const std::vector<std::string>& names, ComponentSpec& described, Component& probe) {
        std::string label = FieldLabel(componentClass, field.name);
        // A fixedCount of 0 means a list of any length from one up; any other number must be met
        // exactly.
        std::size_t wanted = field.kind == FieldKind::Element ? 1 : field.fixedCount;
        if (names.empty() || (wanted != 0 && names.size() != wanted)) {
            return Failure(at, label + " takes " + (wanted ? std::to_string(wanted) : "at least 1") +
                                   " element(s), got " + std::to_string(names.size()));
        }
        // In the same order as the names, because the binder receives the elements by position.
        std::vector<Element*> stand_ins;
        for (const std::string& name : names) {
            int index = layout_->IndexOf(name);
            if (index < 0) return Failure(at, label + ": no element " + Quoted(name));
            stand_ins.push_back(&StandIn(index));
        }
        if (std::string problem = field.bindElements(probe, stand_ins); !problem.empty()) {
            return Failure(at, label + ": " + problem);
        }
        // Default names are stored just like explicit ones, so a reader of the spec need not know
        // the default rule.
        described.elementBindings[field.name] = names;
        return true;
    }

    // An unattached element with fresh components of the classes the layout puts on it, so
    // component fields can be checked with the class's own binder.
    Element& StandIn(int index) {
        auto& standIn = standIns_[index];
        if (!standIn) {
            const ElementSpec& described = layout_->elements_[index];
            standIn = std::make_unique<Element>(described.name);
            for (const ComponentSpec& component : described.components) {
                // The components are created but not bound, so two components that refer to each
                // other's elements do not lead to endless recursion.
                standIn->AddComponent(component.componentClass->create());
            }
        }
        return *standIn;
    }

    // Walks from the button's element up to the root and records the first component whose class
    // declares the handler. Within one element the components are tried in document order.
    bool ResolveButton(int index) {
        ElementSpec& described = layout_->elements_[index];
        // A button without a handler keeps componentOwner at -1, which marks it as having no
        // target.
        if (!described.button || described.button->button.handler.empty()) return true;
        const std::string& handler = described.button->button.handler;
        pugi::xml_node at = buttonNodes_.at(index);
        for (int owner = index; owner >= 0; owner = layout_->elements_[owner].parent) {
            const std::vector<ComponentSpec>& components = layout_->elements_[owner].components;
            for (std::size_t c = 0; c < components.size(); ++c) {
                const HandlerBinding* binding = components[c].componentClass->FindHandler(handler);
                if (!binding) continue;
                const std::string& argument = described.button->button.argument;
                // The nearest declaration decides: if its argument does not fit, the load fails
                // and the search does not go on to a component higher up.
                if (binding->argument == ArgumentKind::Int && !ParseIntValue(argument)) {
                    return Failure(at, "button " + Quoted(described.name) + ": handler " + Quoted(handler) +
                                           " takes an integer, not " + Quoted(argument));
                }
                described.button->componentOwner = owner;
                described.button->componentIndex = c;
                return true;
            }
        }
        return Failure(at, "button " + Quoted(described.name) +
                               ": no component at or above it declares handler " + Quoted(handler));
    }

    // A view of the caller's text, also used to turn node offsets into line numbers.
    std::string_view text_;
    std::string file_;
    const ComponentRegistry& registry_;
    std::function<bool(std::string_view)> templateExists_;
    // Filled in by Parse and handed over when it succeeds.
    std::unique_ptr<Template> layout_;
    std::vector<PendingComponent> pending_;
    // By element index; kept for the whole parse so that each element is built at most once.
    std::map<int, std::unique_ptr<Element>> standIns_;
    std::map<int, pugi::xml_node> buttonNodes_;  // for errors found after reading
    std::string copyIndex_;                      // the index of the copy being read, or ""
    std::string error_;
};

// Reads nothing from the folder yet. The registry is held by reference and must outlive the
// library.
TemplateLibrary::TemplateLibrary(std::filesystem::path screensFolder, const ComponentRegistry& registry)
    : folder_(std::move(screensFolder)), registry_(registry) {}

// Looks at the loaded templates first, because one added from text may have no file. The
// error_code overload turns a file system error into "does not exist" instead of an exception.
bool TemplateLibrary::Exists(std::string_view name) const {
    if (loaded_.contains(name)) return true;
    std::error_code ignored;
    return IsPlainName(name) &&
           std::filesystem::is_regular_file(folder_ / (std::string(name) + ".xml"), ignored);
}

// Common path of Load and LoadFromText. The layout goes into the map as the last step, so a failed
// one leaves the library as it was.
Result<const Template*> TemplateLibrary::Add(std::string_view text, std::string file,
                                             std::string_view expectedName) {
    LayoutParser parser(text, std::move(file), registry_,
                        [this](std::string_view name) { return Exists(name); });
    Result<std::unique_ptr<Template>> parsed = parser.Parse();
    if (!parsed) return parsed.error();
    std::unique_ptr<Template>& layout = *parsed;
    // A file Foo.xml that holds a template named "Bar" fails here; otherwise Load("Foo") would
    // store it under a name that a second Load("Foo") could not find. Text without an expected
    // name skips the check.
    if (!expectedName.empty() && layout->name() != expectedName) {
        return Fail(layout->file() + ": holds template " + Quoted(layout->name()) + ", the file name says " +
                    Quoted(expectedName));
    }
    // Components keep pointers to templates, so a loaded one is never replaced.
    if (loaded_.contains(layout->name())) {
        return Fail(layout->file() + ": template " + Quoted(layout->name()) + " is already loaded");
    }
    // Taken before the unique_ptr is moved into the map. The Template itself does not move, so the
    // pointer and the name used as the key stay valid.
    const Template* added = layout.get();
    loaded_.emplace(layout->name(), std::move(layout));
    return added;
}

Result<const Template*> TemplateLibrary::Load(std::string_view name) {
    // A loaded template is returned without touching the disk. Failures are not remembered, so a
    // later call tries the file again.
    if (auto found = loaded_.find(name); found != loaded_.end()) return found->second.get();
    // Has to come before the path is built, because the name becomes part of it.
    if (!IsPlainName(name)) return Fail("template name " + Quoted(name) + " is not a plain name");
    std::filesystem::path path = folder_ / (std::string(name) + ".xml");
    // Binary mode leaves line endings as they are in the file, so offsets count the bytes that
    // were stored.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path.string() + ": no such template");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set the bad bit, so this catches real read errors and
    // not a normal finish.
    if (in.bad()) return Fail(path.string() + ": cannot be read");
    return Add(text, path.string(), name);
}

// Turns a failed load into a PackagingError exception. The reference stays valid as long as the
// library, which never removes or replaces a template.
const Template& TemplateLibrary::Get(std::string_view name) {
    Result<const Template*> loaded = Load(name);
    if (!loaded) throw PackagingError(loaded.error().message);
    return **loaded;
}

// Goes on after a failed layout and returns the messages together, one after another on new lines.
// Layouts that did load stay loaded even when the result is an error.
Status TemplateLibrary::LoadAll() {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder_, error);
    if (error) return Fail(folder_.string() + ": cannot list the layouts: " + error.message());
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        if (entry.path().extension() == ".xml") names.push_back(entry.path().stem().string());
    }
    // The order of a directory listing is unspecified; sorting makes the load order and the
    // combined message the same on each run.
    std::sort(names.begin(), names.end());
    std::string problems;
    for (const std::string& name : names) {
        if (Result<const Template*> loaded = Load(name); !loaded) {
            problems += (problems.empty() ? "" : "\n") + loaded.error().message;
        }
    }
    if (!problems.empty()) return Fail(problems);
    return Ok{};
}

// The empty expected name turns off the comparison with a file name; the other checks are the same
// as for a file, including the refusal of a name already loaded.
Result<const Template*> TemplateLibrary::LoadFromText(std::string_view text, std::string file) {
    return Add(text, std::move(file), {});
}

}  // namespace quorp
