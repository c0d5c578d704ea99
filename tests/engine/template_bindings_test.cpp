// What a loaded template records for each binding: defaults by field name, explicit binds, lists,
// values, sounds, templates and button owners.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/component_registry.h"
#include "engine/packaging_error.h"
#include "engine/template.h"
#include "tests/engine/template_test_components.h"
#include "tests/support/temp_folder.h"

namespace quorp::template_test {
namespace {

using Names = std::vector<std::string>;

// Loads templates from text and looks at the specs alone; no engine or element is built.
class TemplateBindings : public ::testing::Test {
  protected:
    // Registration must come before the first Load, since templates name their component classes.
    // The library already exists here: members are built before this body runs.
    TemplateBindings() { RegisterTestComponents(registry); }

    // A load failure throws with the loader's message, so a faulty layout ends the test there. The
    // double dereference goes from Result to pointer to template, which the library keeps.
    const Template& Load(std::string_view text) {
        Result<const Template*> loaded = library.LoadFromText(text, "Case.xml");
        if (!loaded) throw std::runtime_error(loaded.error().message);
        return **loaded;
    }
    // The first component described on the element of that name.
    static const ComponentSpec& ComponentOn(const Template& layout, std::string_view element) {
        return layout.elements().at(layout.IndexOf(element)).components.at(0);
    }

    // Declared before the library, which is built on it and destroyed before it.
    ComponentRegistry registry;
    TemplateLibrary library{std::filesystem::path(::testing::TempDir()) / "no-screens", registry};
};

// With no bind given, a field takes the element of its own name, and a list takes Name[0], Name[1]
// and so on. Keys[3] is absent, so Keys[4] stays out although it exists.
TEST_F(TemplateBindings, ElementFieldsDefaultToTheElementOfTheirName) {
    const Template& layout = Load(R"(<template name="Case"><element name="Root">
        <component class="Pointer"/>
        <component class="KeyRow"/>
        <component class="Pair"/>
        <component class="Linked"/>
        <element name="Title"/>
        <element name="Keys[0]"/><element name="Keys[1]"/><element name="Keys[2]"/><element name="Keys[4]"/>
        <element name="Side[0]"/><element name="Side[1]"/>
        <element name="Count"><component class="Counter"/></element>
        <element name="Counters[0]"><component class="Counter"/></element>
      </element></template>)");
    // Components keep their order in the file, so the indexes below stand for Pointer, KeyRow,
    // Pair and Linked.
    const auto& components = layout.elements().at(0).components;
    ASSERT_EQ(components.size(), 4u);
    EXPECT_EQ(components[0].elementBindings.at("Title"), Names{"Title"});
    // The list stops at the first gap.
    EXPECT_EQ(components[1].elementBindings.at("Keys"), (Names{"Keys[0]", "Keys[1]", "Keys[2]"}));
    EXPECT_EQ(components[2].elementBindings.at("Side"), (Names{"Side[0]", "Side[1]"}));
    EXPECT_EQ(components[3].elementBindings.at("Count"), Names{"Count"});
    EXPECT_EQ(components[3].elementBindings.at("Counters"), Names{"Counters[0]"});
}

// Title and Keys[0] are present as well, so the defaults would have found something; the binds
// must win over them.
TEST_F(TemplateBindings, ExplicitBindsOverrideTheDefaults) {
    Load(R"(<template name="Other"><element name="O"/></template>)");
    const Template& layout = Load(R"(<template name="Case"><element name="Root">
        <component class="Pointer"><bind field="Title" element="Header"/></component>
        <component class="KeyRow"><bind field="Keys" elements="C A B"/></component>
        <component class="Dialog"><bind field="info" template="Other"/></component>
        <component class="Sounds">
          <bind field="Hit" clips="sounds/hit"/>
          <bind field="Music" clips="sounds/music1
                                     sounds/music2"/>
        </component>
        <component class="Tuned"><set field="Speed" value="0.5"/><set field="Label" value="two words"/></component>
        <element name="Header"/><element name="A"/><element name="B"/><element name="C"/>
        <element name="Title"/><element name="Keys[0]"/>
      </element></template>)");
    const auto& components = layout.elements().at(0).components;
    EXPECT_EQ(components[0].elementBindings.at("Title"), Names{"Header"});
    // In the order of the bind, C A B, not the A B C of the elements in the file.
    EXPECT_EQ(components[1].elementBindings.at("Keys"), (Names{"C", "A", "B"}));
    EXPECT_EQ(components[2].templateBindings.at("info"), "Other");
    EXPECT_EQ(components[3].clipBindings.at("Hit"), Names{"sounds/hit"});
    // Names are split at white space, line breaks included: the second clip stands on a line of
    // its own behind a run of spaces.
    EXPECT_EQ(components[3].clipBindings.at("Music"), (Names{"sounds/music1", "sounds/music2"}));
    // The spec holds the text as written; turning it into a number is left to the binding of an
    // instance.
    EXPECT_EQ(components[4].values.at("Speed"), "0.5");
    EXPECT_EQ(components[4].values.at("Label"), "two words");
    EXPECT_FALSE(components[4].values.contains("Level"));  // values are optional
}

// The search goes from the button's element up through its parents. Key finds the Keyboard on
// Panel before the one on Root; Close sits beside Panel, not under it, and finds Root's.
TEST_F(TemplateBindings, ButtonsBelongToTheNearestComponentThatDeclaresTheHandler) {
    const Template& layout = Load(R"(<template name="Case"><element name="Root">
        <component class="Keyboard"/>
        <element name="Panel">
          <component class="Counter"/>
          <component class="Keyboard"/>
          <element name="Key"><button handler="Press" argument="-3"/></element>
        </element>
        <element name="Close"><button handler="Close"/></element>
        <element name="Backdrop"><button/></element>
      </element></template>)");
    const ButtonSpec& key = *layout.elements().at(layout.IndexOf("Key")).button;
    EXPECT_EQ(key.componentOwner, layout.IndexOf("Panel"));
    // Panel's Counter is component 0 and is passed over for Press; the Keyboard behind it is
    // component 1.
    EXPECT_EQ(key.componentIndex, 1u);
    EXPECT_EQ(key.button.argument, "-3");
    const ButtonSpec& close = *layout.elements().at(layout.IndexOf("Close")).button;
    EXPECT_EQ(close.componentOwner, 0);
    // No handler is named, so there is no owner: -1 stands where an element index would be.
    EXPECT_EQ(layout.elements().at(layout.IndexOf("Backdrop")).button->componentOwner, -1);
}

// Sets attributes on one element and its four parts to check how the written forms are read: pairs
// and triples of numbers, negatives, booleans, words and colours.
TEST_F(TemplateBindings, ElementAttributesAndParts) {
    const Template& layout = Load(R"(<template name="Case">
      <element name="Root" tag="Screen" size="1080 1920" anchor="0 1" pivot="1 0" position="-5 7.5"
               scale="-1 2 1" rotation="-30" active="false" mask="true" opacity="0.25" trigger="true" collider="true">
        <image picture="tile" pictures="a b c" color="#3366ff80" raycast="false"/>
        <text size="30" align="left" wrap="false" color="0 0.5 1 1" raycast="true">Tap &amp; go</text>
        <button handler="" interactable="false"/>
        <grid cell="90 80" spacing="4 6" axis="vertical" align="lower-right"/>
      </element></template>)");
    const ElementSpec& e = layout.elements().at(0);
    EXPECT_EQ(e.tag, "Screen");
    EXPECT_EQ(e.size, (Vec2{1080, 1920}));
    EXPECT_EQ(e.anchor, (Vec2{0, 1}));
    EXPECT_EQ(e.pivot, (Vec2{1, 0}));
    EXPECT_EQ(e.localPosition, (Vec2{-5, 7.5f}));
    EXPECT_EQ(e.localScale, (Vec3{-1, 2, 1}));
    EXPECT_EQ(e.localRotation, -30);
    EXPECT_FALSE(e.active);
    EXPECT_TRUE(e.mask && e.trigger && e.collider);
    EXPECT_EQ(e.groupOpacity, 0.25f);
    ASSERT_TRUE(e.image);
    EXPECT_EQ(e.image->picture, "tile");
    EXPECT_EQ(e.image->pictures, (Names{"a", "b", "c"}));
    // Hex pairs are divided by 255: 33 is 51 / 255 = 0.2, 66 is 102 / 255 = 0.4, ff is 1 and 80 is
    // 128 / 255.
    EXPECT_EQ(e.image->color, (Color{0.2f, 0.4f, 1, 128 / 255.0f}));
    EXPECT_FALSE(e.image->raycastTarget);
    ASSERT_TRUE(e.text);
    EXPECT_EQ(e.text->text, "Tap & go");
    EXPECT_EQ(e.text->fontSize, 30);
    EXPECT_EQ(e.text->align, TextAlign::Left);
    EXPECT_FALSE(e.text->wrap);
    EXPECT_EQ(e.text->color, (Color{0, 0.5f, 1, 1}));
    EXPECT_TRUE(e.text->raycastTarget);
    ASSERT_TRUE(e.button);
    EXPECT_FALSE(e.button->button.interactable);
    ASSERT_TRUE(e.grid);
    EXPECT_EQ(e.grid->cellSize, (Vec2{90, 80}));
    EXPECT_EQ(e.grid->spacing, (Vec2{4, 6}));
    EXPECT_EQ(e.grid->expandAxis, Axis::Vertical);
    EXPECT_EQ(e.grid->childAlignment, ChildAlignment::LowerRight);
}

// Indexes follow the listing: R is 0 and A is 1, so A1 and A2 name parent 1, while B, last at
// index 4, names 0. A parent stands before its children, and the root's parent is -1.
TEST_F(TemplateBindings, ElementsAreListedDepthFirstWithTheirParents) {
    const Template& layout = Load(R"(<template name="Case"><element name="R">
        <element name="A"><element name="A1"/><element name="A2"/></element><element name="B"/>
      </element></template>)");
    std::vector<std::pair<std::string, int>> order;
    for (const ElementSpec& e : layout.elements()) order.emplace_back(e.name, e.parent);
    EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{
                         {"R", -1}, {"A", 0}, {"A1", 1}, {"A2", 1}, {"B", 0}}));
}

// Layout files in a screens folder: loaded by name, once; names checked against the file.
class TemplateFolder : public ::testing::Test {
  protected:
    TemplateFolder() { RegisterTestComponents(registry); }
    void Write(const std::string& file, const std::string& text) { screens.Write(file, text); }

    ComponentRegistry registry;
    quorp::testing::TempFolder screens;  // of this test alone: ctest runs tests side by side
    // Refers into screens, so it must be declared after it.
    const std::filesystem::path& folder = screens.path();
};

// The two templates bind each other, so a loader that loaded a named template in full before
// finishing its own would go round without end.
TEST_F(TemplateFolder, TemplatesNamingEachOtherLoadOneByOne) {
    Write("Ping.xml", R"(<template name="Ping"><element name="P">
        <component class="Dialog"><bind field="info" template="Pong"/></component></element></template>)");
    Write("Pong.xml", R"(<template name="Pong"><element name="Q">
        <component class="Dialog"><bind field="info" template="Ping"/></component></element></template>)");
    TemplateLibrary library(folder, registry);
    Result<const Template*> ping = library.Load("Ping");
    ASSERT_TRUE(ping.ok()) << ping.error().message;
    Result<const Template*> again = library.Load("Ping");
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*again, *ping);  // loaded once
    // Ping is in the library already; LoadAll must accept that rather than report it as loaded
    // twice.
    EXPECT_TRUE(library.LoadAll().ok());
    EXPECT_EQ(&library.Get("Pong"), *library.Load("Pong"));
}

TEST_F(TemplateFolder, BadNamesAndFilesAreRefused) {
    Write("Wrong.xml", R"(<template name="Right"><element name="W"/></template>)");
    Write("Broken.xml", "<template name=\"Broken\">\n<element name=\"B\">\n</template>");
    TemplateLibrary library(folder, registry);
    struct Case {
        const char* name;
        // Searched for anywhere in the message, which leaves the parser's own words after the file
        // and line open.
        const char* fragment;
    };
    const Case cases[] = {
        {"Wrong", "Wrong.xml: holds template 'Right', the file name says 'Wrong'"},
        {"Broken", "Broken.xml:3: "},
        {"Missing", "Missing.xml: no such template"},
        {"../Wrong", "template name '../Wrong' is not a plain name"},
        {"", "is not a plain name"},
    };
    for (const Case& c : cases) {
        Result<const Template*> loaded = library.Load(c.name);
        ASSERT_FALSE(loaded.ok()) << c.name;
        EXPECT_NE(loaded.error().message.find(c.fragment), std::string::npos) << loaded.error().message;
    }
    // Load hands back an error, while Get returns a plain reference with no room for one and
    // throws.
    EXPECT_THROW(library.Get("Missing"), PackagingError);
    Status all = library.LoadAll();
    ASSERT_FALSE(all.ok());
    // Both bad files are named in one message, so LoadAll goes on past the first failure.
    EXPECT_NE(all.error().message.find("Broken.xml:3: "), std::string::npos) << all.error().message;
    EXPECT_NE(all.error().message.find("Wrong.xml: holds"), std::string::npos) << all.error().message;
}

// The source label plays no part: a second T from another source is refused by its template name,
// and the T with element A stays.
TEST_F(TemplateFolder, ALoadedTemplateIsNeverReplaced) {
    TemplateLibrary library(folder, registry);
    ASSERT_TRUE(library.LoadFromText(R"(<template name="T"><element name="A"/></template>)", "first").ok());
    Result<const Template*> second =
        library.LoadFromText(R"(<template name="T"><element name="B"/></template>)", "second");
    ASSERT_FALSE(second.ok());
    EXPECT_NE(second.error().message.find("template 'T' is already loaded"), std::string::npos);
    EXPECT_EQ(library.Get("T").elements().at(0).name, "A");
}

}  // namespace
}  // namespace quorp::template_test
