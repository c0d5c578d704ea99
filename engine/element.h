#pragma once
// The element tree. An element is a rectangle on the canvas with optional parts (image, text,
// button, grid layout) and attached components.
//
// Placement: an element's pivot sits at its parent's anchor point plus `localPosition`, in the
// parent's units; the anchor point is (anchor - parent.pivot) * parent.size from the parent's pivot.
// World scale multiplies down the tree; the world rectangle spans pivot * size (scaled) to the left
// and below the world position, (1 - pivot) * size to the right and above. A negative scale
// mirrors, a zero scale collapses. `localRotation` turns the element and everything under it about
// its pivot; a mirrored parent turns it the other way. Under a rotated parent with unequal scales
// the child keeps its own axes (no shear).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/texture.h"
#include "engine/fade.h"
#include "engine/geometry.h"
#include "engine/handles.h"
#include "engine/transform.h"

namespace quorp {

class Component;
class Engine;

// A picture's border in source pixels for nine-slice drawing: the corners keep their size, the edges
// stretch along their length and the centre both ways. All zero: the whole picture stretches.
struct SliceBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    bool IsNone() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    friend bool operator==(const SliceBorder&, const SliceBorder&) = default;
};

struct Image {
    std::string picture;           // resource name of the picture shown; empty: a plain rectangle of `color`
    std::optional<Sprite> sprite;  // a region of a decoded texture; shown instead of `picture`
    std::vector<std::string> pictures;  // the element's own pictures, chosen by index
    Color color;
    SliceBorder slice;
    float fadeAlpha = 1;  // multiplies color.a; driven by Engine::FadeImage
    std::optional<Fade> fade;
    bool raycastTarget = true;
};

enum class TextAlign { Left, Center, Right };

// Text is running text; Display is the rounded bold face of titles and buttons.
enum class FontFace { Text, Display };

struct TextLabel {
    std::string text;  // UTF-8
    float fontSize = 48;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    FontFace font = FontFace::Text;
    Color color{0, 0, 0, 1};
    // A copy of the text in this colour drawn under it, a little down and to the right (white
    // titles over pictures); unset: none.
    std::optional<Color> shadow;
    float fadeAlpha = 1;  // multiplies color.a; driven by Engine::FadeText
    std::optional<Fade> fade;
    bool raycastTarget = false;
};

class Component;
struct HandlerBinding;

struct Button {
    bool interactable = true;
    std::string handler;   // handler name as bound in the layout ("PressClav")
    std::string argument;  // its argument as written in the layout ("3"), empty for none
    // Shown instead of the element's picture while a pointer holds the button down; empty: the
    // button is drawn darker and a little smaller instead.
    std::string pressedPicture;
    // The component whose handler it calls; a tap does nothing once that one is gone or closing.
    ComponentHandle target;
    // The target class's handler named `handler`, resolved with `target`; a tap calls
    // binding->invoke(*target, argument).
    const HandlerBinding* binding = nullptr;
};

enum class Axis { Horizontal, Vertical, Both };

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Places the active children in cells (a child with `ignoreLayout` keeps its own place). Horizontal
// expansion fills rows left to right and adds rows as needed (as many columns as fit the element's
// width); vertical fills columns top to bottom. Both puts every cell on one row and shrinks the
// whole block (cells and spacing alike) to fit the element's width and height when it is larger.
// The block of used cells sits inside the element's rectangle by `childAlignment`.
struct GridLayout {
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Axis expandAxis = Axis::Horizontal;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
};

class Element {
  public:
    explicit Element(std::string name = {});
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    std::string name;
    std::string tag;

    // Tree.
    Element* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Element& child(std::size_t index) const { return *children_.at(index); }
    Element& AddChild(std::unique_ptr<Element> child);
    // Takes the child out of the tree. Its components keep their sequences (they wait while it is
    // out) until it is added again or dropped; dropping an element ends every sequence and
    // delayed call of its subtree before any of its components goes, with no OnDestroy.
    std::unique_ptr<Element> RemoveChild(Element& child);
    // Moves this element to the end of `newParent`'s children. A move is neither a leave nor a
    // join: its end-of-frame waits, contacts, sequences and a pending destroy carry on. With
    // `keepWorldPosition` its world position and world scale stay as they were (an axis a collapsed
    // parent flattens keeps its local value). Throws std::logic_error for a move under itself or
    // its own descendant, into another engine's tree, or of an element that has no parent.
    void SetParent(Element& newParent, bool keepWorldPosition = true);
    // Draws it above its siblings.
    void SetAsLastSibling();
    std::size_t siblingIndex() const;
    Element* FindChild(std::string_view childName) const;      // direct children
    Element* FindDescendant(std::string_view descendantName);  // depth first, this one included
    // The topmost ancestor below the canvas root (the screen or dialog this element belongs to).
    Element& screen();

    // Activity.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Rectangle and placement.
    Vec2 size{100, 100};
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees about z, counter-clockwise
    // Each call walks up the parents, so it holds whatever changed this frame; code that visits a
    // whole tree passes each parent's transform down through TransformUnder instead.
    WorldTransform worldTransform() const;
    // This element's world transform, given its parent's.
    WorldTransform TransformUnder(const WorldTransform& parentWorld) const;
    Vec2 worldPosition() const { return worldTransform().position; }
    void SetWorldPosition(Vec2 position);
    Vec3 worldScale() const { return worldTransform().scale; }
    float worldRotation() const { return worldTransform().rotation; }
    void SetWorldRotation(float degrees);
    Rect worldRect() const { return RectAt(worldTransform()); }
    // The world rectangle when placed at `world`; for a rotated element, the box around it.
    Rect RectAt(const WorldTransform& world) const;

    // Optional parts.
    std::optional<Image> image;
    std::optional<TextLabel> text;
    std::optional<Button> button;
    std::optional<GridLayout> grid;
    bool mask = false;              // clips the drawing and the taps of its descendants to its rectangle
    float groupOpacity = 1;         // multiplies the opacity of the whole subtree
    std::optional<Fade> groupFade;  // drives groupOpacity; started by Engine::FadeGroup
    bool trigger = false;           // reports colliders entering it
    bool collider = false;
    // On a screen root: while it is live, the screens under it get no taps and no keys.
    bool modal = false;
    // Draw and tap order above tree order (see layers.h); unset: the parent's layer.
    std::optional<int> layer;
    bool ignoreLayout = false;  // its parent's grid leaves it where it is

    // Components.
    template <class C>
    C* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<C*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class C>
    C* GetComponentInChildren() const;
    // Attaches and, when this element is in an engine's tree, registers it. Awake is the creator's
    // call (Instantiate makes it once fields are bound; hand-built trees call it themselves).
    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The engine it lives in; null while it is not in an engine's tree.
    Engine* engine() const { return engine_; }
    // A weak reference to this element, for Engine::Resolve.
    ElementHandle handle();
    bool destroyPending() const { return destroyPending_; }
    // The template this element was instantiated from, on the root of an instance.
    std::string templateName;
    bool keepAlive = false;

  private:
    friend class Engine;
    void SetEngine(Engine* engine);
    void MarkDestroyPending();
    void EndSequencesOfSubtree();

    Element* parent_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Engine* engine_ = nullptr;
    bool active_ = true;
    bool destroyPending_ = false;
    std::shared_ptr<Element* const> self_;  // made with the first handle
};

template <class C>
C* Element::GetComponentInChildren() const {
    if (C* own = GetComponent<C>()) return own;
    for (const auto& child : children_) {
        if (C* found = child->GetComponentInChildren<C>()) return found;
    }
    return nullptr;
}

}  // namespace quorp
