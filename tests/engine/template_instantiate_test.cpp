// Instantiate builds the element tree of a template, binds the fields of its components, points
// its buttons at their handlers and wakes the components; Start waits for the next frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/component_registry.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/template.h"
#include "tests/engine/fake_services.h"
#include "tests/engine/template_test_components.h"
#include "tests/support/temp_folder.h"

namespace quorp::template_test {
namespace {

// The tests count on this layout: the root has eight components and five children, Recorders sit
// on Board and Count alone, and the sound names are expected in this order. Changing it means
// changing those expectations.
constexpr std::string_view kBoard = R"(<template name="Board">
  <element name="Board" tag="Board" size="1080 1920">
    <component class="Recorder"/>
    <component class="Pointer"/>
    <component class="KeyRow"/>
    <component class="Linked"/>
    <component class="Dialog"><bind field="info" template="Popup"/></component>
    <component class="Sounds">
      <bind field="Hit" clips="sounds/hit"/>
      <bind field="Music" clips="sounds/music1 sounds/music2"/>
    </component>
    <component class="Tuned">
      <set field="Speed" value="0.5"/><set field="Level" value="-4"/>
      <set field="Loud" value="true"/><set field="Label" value="Go on"/>
    </component>
    <component class="Keyboard"/>
    <element name="Title" position="0 800" size="600 100"><text>Quorp</text></element>
    <element name="Row" size="1000 200" position="0 -400">
      <grid cell="200 200" spacing="10 10" axis="horizontal" align="middle-center"/>
      <element name="Keys[0]"><image color="#ff0000"/><button handler="Press" argument="0"/></element>
      <element name="Keys[1]"><image color="#00ff00"/><button handler="Press" argument="7"/></element>
      <element name="Keys[2]"><image color="#0000ff"/><button handler="Say" argument="hello there"/></element>
    </element>
    <element name="Count" position="0 400"><component class="Counter"/><component class="Recorder"/></element>
    <element name="Counters[0]"><component class="Counter"/></element>
    <element name="Close" position="400 800"><image/><button handler="Close"/></element>
  </element>
</template>)";

class TemplateInstantiate : public ::testing::Test {
  protected:
    // The journal outlives a test, so it is emptied first. Classes are registered before the
    // layouts that name them, and Popup is loaded before Board, whose Dialog binds it.
    TemplateInstantiate() {
        journal.clear();
        RegisterTestComponents(registry);
        Load(R"(<template name="Popup"><element name="Popup"><component class="Recorder"/>
                  <element name="Title"/></element></template>)");
        board = &Load(kBoard);
    }
    const Template& Load(std::string_view text) {
        Result<const Template*> loaded = templates.LoadFromText(text, "test layout");
        if (!loaded) throw std::runtime_error(loaded.error().message);
        return **loaded;
    }
    Vec2 CentreOf(const Element& element) { return element.worldRect().center(); }

    // The order matters: the library is built on the registry, and the engine on the fakes and the
    // library, so the engine is also destroyed before them.
    ComponentRegistry registry;
    TemplateLibrary templates{std::filesystem::path(::testing::TempDir()) / "no-screens", registry};
    engine_test::FakeServices fakes;
    Engine engine{fakes.bundle, templates};
    const Template* board = nullptr;
};

TEST_F(TemplateInstantiate, BuildsTheTreeUnderTheCanvasAtThePosition) {
    Element& screen = engine.Instantiate(*board, {30, -40});
    EXPECT_EQ(screen.parent(), &engine.root());
    EXPECT_EQ(screen.engine(), &engine);
    EXPECT_EQ(screen.templateName, "Board");
    EXPECT_EQ(screen.tag, "Board");
    EXPECT_EQ(screen.worldPosition(), (Vec2{30, -40}));
    std::vector<std::string> children;
    for (const auto& child : screen.children()) children.push_back(child->name);
    EXPECT_EQ(children, (std::vector<std::string>{"Title", "Row", "Count", "Counters[0]", "Close"}));
    EXPECT_EQ(screen.FindChild("Row")->childCount(), 3u);
    EXPECT_EQ(screen.FindChild("Title")->text->text, "Quorp");
    EXPECT_EQ(screen.FindChild("Title")->localPosition, (Vec2{0, 800}));
    EXPECT_EQ(screen.components().size(), 8u);
    EXPECT_EQ(engine.FindWithTag("Board"), &screen);

    // Count sits at (30, -40) + (0, 400) = (30, 360), so landing at (5, 5) needs a local position
    // of (-25, -355).
    Element& inside = engine.Instantiate("Popup", {5, 5}, screen.FindChild("Count"));
    EXPECT_EQ(inside.parent(), screen.FindChild("Count"));
    EXPECT_EQ(inside.templateName, "Popup");
    // The position is on the canvas, not relative to the parent.
    EXPECT_EQ(inside.worldPosition(), (Vec2{5, 5}));
}

// An angle given to Instantiate is a world angle, like the position. Under a holder turned by 30,
// the popup needs a local rotation of -90 to stand at -60; with no angle given, it just inherits
// the 30.
TEST_F(TemplateInstantiate, PlacesAndTurnsTheInstanceOnTheCanvas) {
    Element& holder = *engine.Instantiate(*board).FindChild("Count");
    holder.localRotation = 30;
    Element& plain = engine.Instantiate("Popup", {5, 5}, &holder);
    EXPECT_NEAR(plain.worldRotation(), 30, 1e-4);  // turned with its parent only
    Element& turned = engine.Instantiate("Popup", {5, 5}, -60.0f, &holder);
    EXPECT_NEAR(turned.worldRotation(), -60, 1e-4);
    // Undoing the holder's turn goes through sines and cosines, hence a tolerance in place of
    // equality.
    EXPECT_NEAR(turned.worldPosition().x, 5, 1e-3);
    EXPECT_NEAR(turned.worldPosition().y, 5, 1e-3);
    EXPECT_EQ(engine.Instantiate(*board, {}, 45.0f).localRotation, 45);
}

// Two instances of one template stand side by side with the same element names, so a lookup across
// the whole canvas instead of within the instance would bind one screen's fields to the other.
TEST_F(TemplateInstantiate, BindsEveryFieldToItsOwnInstance) {
    Element& first = engine.Instantiate(*board);
    Element& second = engine.Instantiate(*board);
    for (Element* screen : {&first, &second}) {
        Element& row = *screen->FindChild("Row");
        EXPECT_EQ(screen->GetComponent<Pointer>()->Title, screen->FindChild("Title"));
        EXPECT_EQ(screen->GetComponent<KeyRow>()->Keys,
                  (std::vector<Element*>{&row.child(0), &row.child(1), &row.child(2)}));
        auto* linked = screen->GetComponent<Linked>();
        EXPECT_EQ(linked->Count, screen->FindChild("Count")->GetComponent<Counter>());
        ASSERT_EQ(linked->Counters.size(), 1u);
        EXPECT_EQ(linked->Counters[0], screen->FindChild("Counters[0]")->GetComponent<Counter>());
        // Not a copy per screen: both fields point at the template held by the library.
        EXPECT_EQ(screen->GetComponent<Dialog>()->info, &templates.Get("Popup"));
        auto* sounds = screen->GetComponent<Sounds>();
        EXPECT_EQ(sounds->Hit.name, "sounds/hit");
        EXPECT_TRUE(sounds->Hit.valid());
        ASSERT_EQ(sounds->Music.size(), 2u);
        EXPECT_EQ(sounds->Music[1].name, "sounds/music2");
        auto* tuned = screen->GetComponent<Tuned>();
        EXPECT_EQ(tuned->Speed, 0.5f);
        EXPECT_EQ(tuned->Level, -4);
        EXPECT_TRUE(tuned->Loud);
        EXPECT_EQ(tuned->Label, "Go on");
    }
    // The second instance asks for the sounds again, in the same order of fields and clips.
    EXPECT_EQ(fakes.audio.loaded, (std::vector<std::string>{"sounds/hit", "sounds/music1", "sounds/music2",
                                                            "sounds/hit", "sounds/music1", "sounds/music2"}));
}

// Awake runs inside Instantiate, parent before child, and sees bound fields. Start comes in the
// first frame, once: the second frame leaves the journal empty.
TEST_F(TemplateInstantiate, AwakeRunsInTreeOrderWithFieldsBoundAndStartWaitsForTheFrame) {
    engine.Instantiate(*board);
    // The Recorder on "Count" has no Title element of that name bound: only the root one binds.
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake Board bound", "Awake Count bound"}));
    journal.clear();
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start Board", "Start Count"}));
    journal.clear();
    engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(journal.empty());
}

// Dropper sits on the root and wakes first, destroying the screen while Title's Recorder has yet
// to wake. Destruction waits for the frame, so the rest of the wake-up still runs on live
// elements.
TEST_F(TemplateInstantiate, AComponentRemovedByAnEarlierAwakeStillWakes) {
    Load(R"(<template name="Twice"><element name="Twice">
        <component class="Dropper"/><element name="Title"><component class="Recorder"/></element>
      </element></template>)");
    Element& screen = engine.Instantiate("Twice");
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake Twice drops its screen", "Awake Title bound"}));
    EXPECT_TRUE(screen.destroyPending());
    engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(engine.screens().empty());
}

// No frame is run before the check. The keys give no position of their own, so without the layout
// they would share one x and the strict comparisons would fail.
TEST_F(TemplateInstantiate, GridLayoutsAreAppliedAtOnce) {
    Element& row = *engine.Instantiate(*board).FindChild("Row");
    EXPECT_LT(row.child(0).localPosition.x, row.child(1).localPosition.x);
    EXPECT_LT(row.child(1).localPosition.x, row.child(2).localPosition.x);
}

// Tap takes just a point, so one call checks the hit, the button's link to its handler and the
// argument passed. Keys and Close alike lead to the Keyboard on the root.
TEST_F(TemplateInstantiate, ATapReachesTheHandlerWithItsArgument) {
    Element& screen = engine.Instantiate(*board);
    engine.RunFrame(1.0 / 60);
    journal.clear();
    Element& row = *screen.FindChild("Row");
    struct Case {
        Element* button;
        const char* call;
    };
    const Case cases[] = {
        {&row.child(0), "Press 0"},
        {&row.child(1), "Press 7"},
        {&row.child(2), "Say hello there"},
        {screen.FindChild("Close"), "Close"},
    };
    for (const Case& c : cases) {
        // Emptied per tap, so that a tap calling a second handler, or the wrong one, shows up in
        // the comparison.
        journal.clear();
        EXPECT_EQ(engine.Resolve(c.button->button->target), screen.GetComponent<Keyboard>());
        EXPECT_EQ(engine.Tap(CentreOf(*c.button)), c.button) << c.call;
        EXPECT_EQ(journal, std::vector<std::string>{c.call});
    }
}

TEST_F(TemplateInstantiate, AMissingOrBrokenTemplateThrowsTheLoadError) {
    struct Case {
        std::string_view name;
        const char* fragment;
    };
    quorp::testing::TempFolder folder;
    folder.Write("Broken.xml", "<template name=\"Broken\">\n<element name=\"B\" size=\"1\"/></template>");
    TemplateLibrary library(folder.path(), registry);
    // A second engine over a library that reads a folder, as the fixture's own library is fed from
    // text. It shares the registry and the fakes.
    Engine withFolder(fakes.bundle, library);
    const Case cases[] = {
        {"Missing", "Missing.xml: no such template"},
        {"Broken", "Broken.xml:2: template 'Broken': attribute 'size' of <element> has a bad value '1'"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the message matters as well as the type. ADD_FAILURE records a
        // missing throw and lets the next case run.
        try {
            withFolder.Instantiate(c.name);
            ADD_FAILURE() << c.name << " was instantiated";
        } catch (const PackagingError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
    // A failed load must leave no half-built screen behind.
    EXPECT_TRUE(withFolder.screens().empty());
}

}  // namespace
}  // namespace quorp::template_test
