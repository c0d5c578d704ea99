// What a frame shows: tree order, opacity, clipping, mirroring, rotation, dimmed and held buttons.
#include "tests/engine/engine_fixture.h"

namespace quorp::engine_test {
namespace {

// Small trees are built and the flat list of draw items made from them is checked: what appears,
// in which order, and with which opacity, clip, rectangle and state. An element with both a
// picture and a text gives two items, the picture first, and the helper here marks the second with
// ":text". The list is built afresh on each call, so changes to the tree show without running a
// frame.
std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items) names.push_back(item.element->name + (item.drawsText ? ":text" : ""));
    return names;
}

TEST_F(EngineTest, DrawListFollowsTreeOrderAndSkipsWhatIsNotShown) {
    Element& screen = Add("Screen");
    screen.image = Picture("background");
    Element& key = Add("Key", &screen);
    key.image = Picture("key");
    key.text = Label("A");
    Add("Hidden", &screen).image = Picture("hidden");
    // Hidden is child 1, after Key at 0.
    screen.child(1).SetActive(false);
    Element& collapsed = Add("Collapsed", &screen);
    collapsed.image = Picture("collapsed");
    // A zero on one axis leaves no area, so the element is skipped with everything under it, even
    // a child whose own scale is 1.
    collapsed.localScale = {1, 0, 1};
    Add("UnderCollapsed", &collapsed).image = Picture("under");
    Add("PlainColour", &screen).image = Image();  // a rectangle of its colour
    Add("NoImage", &screen);
    Add("Top").image = Picture("top");

    EXPECT_EQ(Names(engine.DrawList()),
              (std::vector<std::string>{"Screen", "Key", "Key:text", "PlainColour", "Top"}));
    // Last among its siblings means drawn on top of them: Screen, PlainColour, Key, so Key moves
    // to index 2.
    key.SetAsLastSibling();
    EXPECT_EQ(engine.DrawList()[2].element, &key);
}

TEST_F(EngineTest, OpacityMultipliesColourFadeAndGroupsAbove) {
    Element& screen = Add("Screen");
    screen.groupOpacity = 0.5f;
    Element& panel = Add("Panel", &screen);
    panel.groupOpacity = 0.5f;
    Element& picture = Add("Picture", &panel);
    picture.image = Picture("lvl1");
    picture.image->color.a = 0.8f;
    picture.image->fadeAlpha = 0.5f;
    picture.text = Label("label");
    picture.text->color.a = 0.5f;
    picture.text->fadeAlpha = 0.5f;

    const std::vector<DrawItem> items = engine.DrawList();
    ASSERT_EQ(items.size(), 2u);
    // The groups above give 0.5 * 0.5 = 0.25, so the picture gets 0.8 * 0.5 * 0.25 = 0.1. The text
    // has its own colour and fade and gets 0.0625.
    EXPECT_FLOAT_EQ(items[0].opacity, 0.8f * 0.5f * 0.25f);
    EXPECT_TRUE(items[0].drawsImage);
    EXPECT_FLOAT_EQ(items[1].opacity, 0.5f * 0.5f * 0.25f);
    EXPECT_TRUE(items[1].drawsText);
}

TEST_F(EngineTest, MasksClipDescendantsAndNegativeScalesMirror) {
    Element& frame = Add("Frame", nullptr, {}, {200, 200});
    frame.mask = true;
    frame.image = Picture("frame");
    Element& inner = Add("Inner", &frame, {}, {100, 100});
    // Nested masks intersect: the frame allows -100 to 100 and this one -50 to 50, so the picture
    // below is clipped to the smaller square.
    inner.mask = true;
    Element& picture = Add("Picture", &inner, {100, 0}, {400, 100});
    picture.image = Picture("lvl1");
    picture.localScale = {-2, 1, 1};

    const std::vector<DrawItem> items = engine.DrawList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].clip.has_value());  // a mask does not clip its own picture
    ASSERT_TRUE(items[1].clip.has_value());
    EXPECT_EQ(items[1].clip->min, (Vec2{-50, -50}));
    EXPECT_EQ(items[1].clip->max, (Vec2{50, 50}));
    EXPECT_TRUE(items[1].flipX);
    EXPECT_FALSE(items[1].flipY);
    // Width 400 at scale -2 covers 800 about x = 100, so -300 to 500. Mirroring is told by flipX
    // alone; min stays below max.
    EXPECT_EQ(items[1].rect.min, (Vec2{-300, -50}));
    EXPECT_EQ(items[1].rect.max, (Vec2{500, 50}));
}

TEST_F(EngineTest, LabelsAndPicturesCarryTheirElementsScaleAndRotation) {
    Element& tile = Add("Tile", nullptr, {100, 0}, {200, 100});
    tile.localRotation = 90;
    tile.localScale = {-0.5f, 1, 1};  // half way through a flip
    tile.image = Picture("tile");
    // Same size and centre as the tile with no turn or scale of its own, so both items must come
    // out with equal geometry, all of it inherited.
    Element& letter = Add("Letter", &tile, {}, {200, 100});
    letter.text = Label("A");

    const std::vector<DrawItem> items = engine.DrawList();
    ASSERT_EQ(items.size(), 2u);
    for (const DrawItem& item : items) {
        EXPECT_EQ(item.pivot, (Vec2{100, 0}));
        EXPECT_EQ(item.angle, 90);
        EXPECT_EQ(item.scale, (Vec2{-0.5f, 1}));
        EXPECT_TRUE(item.flipX);
        // Before the turn: 100 x 100 about the pivot.
        EXPECT_EQ(item.rect.min, (Vec2{50, -50}));
        EXPECT_EQ(item.rect.max, (Vec2{150, 50}));
    }
    EXPECT_TRUE(items[1].drawsText);
}

TEST_F(EngineTest, DeepTreesAreDrawnWhereTheirElementsSit) {
    // 16 levels, each turned, scaled and anchored differently from its parent.
    Element* parent = &Add("Level0", nullptr, {10, 20}, {300, 200});
    for (int depth = 1; depth < 16; ++depth) {
        Element& level = Add("Level" + std::to_string(depth), parent, {7.0f * depth, -3}, {300, 200});
        level.localRotation = 11.0f * depth;
        // Every third level is mirrored, so the sign of the rotation below it changes again and
        // again on the way down.
        level.localScale = {depth % 3 == 0 ? -1.1f : 0.95f, 1.05f, 1};
        level.anchor = {depth % 2 ? 0.25f : 0.75f, 0.5f};
        level.pivot = {0.4f, 0.6f};
        level.image = Picture("level");
        parent = &level;
    }
    const std::vector<DrawItem> items = engine.DrawList();
    // Level0 has no picture, so 15 of the 16 levels are drawn.
    ASSERT_EQ(items.size(), 15u);
    for (const DrawItem& item : items) {
        const WorldTransform world = item.element->worldTransform();
        EXPECT_NEAR(item.pivot.x, world.position.x, 1e-3) << item.element->name;
        EXPECT_NEAR(item.pivot.y, world.position.y, 1e-3) << item.element->name;
        EXPECT_NEAR(item.angle, world.rotation, 1e-3) << item.element->name;
        // An item's rectangle is the one before its turn, with the angle given apart, so it is
        // compared with the element's rectangle at rotation 0.
        const Rect upright = item.element->RectAt({world.position, world.scale, 0});
        EXPECT_NEAR(item.rect.min.x, upright.min.x, 1e-3) << item.element->name;
        EXPECT_NEAR(item.rect.max.y, upright.max.y, 1e-3) << item.element->name;
    }
    // The deepest level is drawn last, so a hit at its pivot must find it and not an ancestor
    // beneath.
    EXPECT_EQ(engine.HitTest(parent->worldPosition()), parent);
}

TEST_F(EngineTest, NonInteractableButtonDrawsItsOwnPictureDimmed) {
    Element& key = Add("Key");
    key.image = Picture("key");
    key.text = Label("A");
    key.button.emplace().interactable = false;
    Element& inside = Add("Inside", &key);
    inside.image = Picture("letter");

    const std::vector<DrawItem> items = engine.DrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0].dimmed);
    EXPECT_FALSE(items[1].dimmed);  // its label
    EXPECT_FALSE(items[2].dimmed);  // a child's picture
    key.button->interactable = true;
    EXPECT_FALSE(engine.DrawList()[0].dimmed);
}

// Scaled edges are not exact in float, so they are compared within a thousandth; the text names
// the failing case.
void ExpectRect(const Rect& got, const Rect& expected, const char* what) {
    EXPECT_NEAR(got.min.x, expected.min.x, 1e-3) << what;
    EXPECT_NEAR(got.min.y, expected.min.y, 1e-3) << what;
    EXPECT_NEAR(got.max.x, expected.max.x, 1e-3) << what;
    EXPECT_NEAR(got.max.y, expected.max.y, 1e-3) << what;
}

TEST_F(EngineTest, AHeldButtonIsDrawnPressedAndSmallerWithWhatIsOnIt) {
    Element& key = Add("Key", nullptr, {100, 0}, {200, 100});
    key.image = Picture("key");
    key.button.emplace();
    Element& letter = Add("Letter", &key, {50, 0}, {40, 40});
    letter.image = Picture("letter");

    // The held element is passed in directly, with no pointer input involved. engine.DrawList()
    // shows the same tree with nothing held.
    const std::vector<DrawItem> items = BuildDrawList(engine.root(), &key);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].pressed);
    // Only the button's own picture is marked pressed; what sits on it just shrinks along.
    EXPECT_FALSE(items[1].pressed);
    // Smaller about the key's pivot, the letter on it moved in with it.
    ExpectRect(items[0].rect, {{5, -47.5f}, {195, 47.5f}}, "held key");
    // With the scale at 0.95 the letter's centre is at 147.5 and its width is 38. These follow
    // kPressedScale, but the key's rectangle above is written out for 0.95 and must be changed by
    // hand with it.
    EXPECT_FLOAT_EQ(items[1].rect.center().x, 100 + 50 * kPressedScale);
    EXPECT_FLOAT_EQ(items[1].rect.width(), 40 * kPressedScale);
    EXPECT_EQ(key.localScale, (Vec3{1, 1, 1})) << "the game's own scale is untouched";

    // With a picture of its own for the pressed state, it keeps its size.
    key.button->pressedPicture = "key-down";
    ExpectRect(BuildDrawList(engine.root(), &key)[0].rect, {{0, -50}, {200, 50}}, "with a pressed picture");
    // Turned off while held, it is drawn dimmed, not pressed.
    key.button->interactable = false;
    EXPECT_FALSE(BuildDrawList(engine.root(), &key)[0].pressed);
    EXPECT_FALSE(engine.DrawList()[0].pressed) << "nothing is held";
}

}  // namespace
}  // namespace quorp::engine_test
