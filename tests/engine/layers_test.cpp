// Draw layers: drawing and tapping both go by layer first, then by tree order.
#include <string>

#include "engine/layers.h"
#include "tests/engine/engine_fixture.h"

namespace quorp::engine_test {
namespace {

// Checks that drawing and tapping agree on which element is on top. The fixture builds overlapping
// elements on several layers, and the tests compare the engine's `DrawList` with the expected
// order and its `HitTest` with the last drawn item at the same point. The last two tests cover the
// way in from XML: a template is loaded from text, instantiated, and its attributes are read back
// from the elements.
std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items) names.push_back(item.element->name);
    return names;
}

// The topmost drawn item at a point, as the player sees it.
const Element* DrawnOnTop(const std::vector<DrawItem>& items, Vec2 point) {
    const Element* top = nullptr;
    // The list runs from back to front, so the search goes on to the end and the last match wins.
    for (const DrawItem& item : items) {
        // An item without a clip counts wherever its rectangle does; one with a clip must contain
        // the point in both.
        if (item.rect.Contains(point) && (!item.clip || item.clip->Contains(point))) top = item.element;
    }
    return top;
}

// The members are initialised in the order they are declared, and that order builds the tree.
// Moving a line changes what is drawn over what, and a parent must stay above its children here.
class LayersTest : public EngineTest {
  protected:
    // A toast opened first, the puzzle with its banner and header, then a dialog and a flying star.
    Element& toast = Shown(Add("Toast", nullptr, {0, -700}, {600, 150}), kToastsLayer);
    Element& puzzle = Shown(Add("Puzzle", nullptr, {}, {kCanvasWidth, kCanvasHeight}), std::nullopt);
    Element& banner = Shown(Add("Banner", &puzzle, {0, 860}, {kCanvasWidth, 200}), kAdsLayer);
    Element& header = Shown(Add("Header", &puzzle, {0, 800}, {kCanvasWidth, 300}), std::nullopt);
    Element& dialog = Shown(Add("Dialog", nullptr, {}, {800, 1000}), kDialogsLayer);
    Element& button = Shown(Add("Button", &dialog, {0, -300}, {300, 150}), std::nullopt);
    Element& star = Shown(Add("Star", &puzzle, {0, -300}, {100, 100}), kEffectsLayer);

    // The picture puts the element in the draw list. A layer of `nullopt` leaves it on the layer
    // of its parent.
    static Element& Shown(Element& element, std::optional<int> layer) {
        element.image = engine_test::Picture(element.name);
        element.layer = layer;
        return element;
    }
};

// The layers split up the tree order: the toast is added first but drawn last, and the star and
// banner leave the puzzle they belong to. Within one layer the tree order stays, so the header
// follows the puzzle and the button follows its dialog.
TEST_F(LayersTest, DrawsByLayerThenInTreeOrder) {
    EXPECT_EQ(Names(engine.DrawList()),
              (std::vector<std::string>{"Puzzle", "Header", "Dialog", "Button", "Star", "Banner", "Toast"}));
    // The dialog's button inherits the dialog's layer.
    EXPECT_EQ(engine.DrawList()[3].layer, kDialogsLayer);
}

// Each point is picked where rectangles overlap or just miss. At (0, 900) the banner (y 760 to
// 960) and the header (650 to 950) both match; at (0, 700) the banner is out of reach. The star
// reaches only 50 to each side, so (100, -300) is left to the button, and (500, 0) is past the
// dialog's edge at 400.
TEST_F(LayersTest, TapsHitWhatIsDrawnOnTop) {
    const std::vector<DrawItem> items = engine.DrawList();
    const struct {
        Vec2 point;
        const Element* expected;
    } taps[] = {
        {{0, 900}, &banner},     // the banner over the header
        {{0, 700}, &header},     // the header alone
        {{0, -300}, &star},      // a flying star over the dialog's button
        {{100, -300}, &button},  // beside the star
        {{0, -700}, &toast},     // opened first, above all
        {{0, 0}, &dialog},      {{500, 0}, &puzzle},
    };
    for (const auto& tap : taps) {
        EXPECT_EQ(engine.HitTest(tap.point), tap.expected) << tap.expected->name;
        EXPECT_EQ(DrawnOnTop(items, tap.point), tap.expected) << tap.expected->name;
    }
}

// A layer can be given by name or as a number, and both forms are read here.
TEST_F(EngineTest, LayoutAttributesReachTheElements) {
    Result<const Template*> layout = templates.LoadFromText(R"(<template name="Info">
  <element name="Info" modal="true" layer="dialogs">
    <element name="Row" size="900 120">
      <grid cell="100 100" spacing="10 10" axis="both" align="middle-left"/>
      <element name="Flying" ignoreLayout="true" layer="210" position="5 6"/>
    </element>
  </element>
</template>)",
                                                            "Info.xml");
    // Stops the test on a failed load, because the next line dereferences the result.
    ASSERT_TRUE(layout) << layout.error().message;
    Element& info = engine.Instantiate(**layout);
    EXPECT_TRUE(info.modal);
    EXPECT_EQ(info.layer, kDialogsLayer);
    Element& row = *info.FindChild("Row");
    EXPECT_EQ(row.grid->expandAxis, Axis::Both);
    EXPECT_FALSE(row.modal);
    // The row reports no layer of its own although its parent has one: inheritance shows in the
    // draw list, not in this field.
    EXPECT_EQ(row.layer, std::nullopt);
    Element& flying = *row.FindChild("Flying");
    EXPECT_TRUE(flying.ignoreLayout);
    EXPECT_EQ(flying.layer, 210);
    EXPECT_EQ(flying.localPosition, (Vec2{5, 6}));
}

TEST_F(EngineTest, LookAttributesReachTheElements) {
    Result<const Template*> layout = templates.LoadFromText(R"(<template name="Look">
  <element name="Look">
    <element name="Panel"><image picture="Ui/Panel" slice="48"/></element>
    <element name="Banner"><image picture="Ui/Banner" slice="10 20 30 40"/></element>
    <element name="Title"><text font="display" shadow="#00000055">Quorp</text></element>
    <element name="Hint"><text>running text</text></element>
    <element name="Play"><image picture="Ui/Button"/><button pressed="Ui/ButtonPressed"/></element>
  </element>
</template>)",
                                                            "Look.xml");
    ASSERT_TRUE(layout) << layout.error().message;
    Element& look = engine.Instantiate(**layout);
    // A single number stands for all four borders, while four numbers are taken in the order
    // written.
    EXPECT_EQ(look.FindChild("Panel")->image->slice, (SliceBorder{48, 48, 48, 48}));
    EXPECT_EQ(look.FindChild("Banner")->image->slice, (SliceBorder{10, 20, 30, 40}));
    const TextLabel& title = *look.FindChild("Title")->text;
    EXPECT_EQ(title.font, FontFace::Display);
    // The last pair of digits is the alpha: 0x55 is 85, and 85 / 255 is about 0.33.
    EXPECT_EQ(title.shadow, (Color{0, 0, 0, 0x55 / 255.0f}));
    // The hint sets no attributes, so it shows the defaults: the text face and no shadow.
    const TextLabel& hint = *look.FindChild("Hint")->text;
    EXPECT_EQ(hint.font, FontFace::Text);
    EXPECT_EQ(hint.shadow, std::nullopt);
    EXPECT_TRUE(look.FindChild("Hint")->image == std::nullopt);
    EXPECT_EQ(look.FindChild("Play")->button->pressedPicture, "Ui/ButtonPressed");
}

}  // namespace
}  // namespace quorp::engine_test
