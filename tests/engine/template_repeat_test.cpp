// Elements written once with a count: their copies, the index in their attributes, and the bounds
// on counts and nesting.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/component_registry.h"
#include "engine/template.h"
#include "tests/engine/template_test_components.h"
#include "tests/support/case_names.h"

namespace quorp::template_test {
namespace {

using Names = std::vector<std::string>;

// Gives each test its own registry and library. Every layout is loaded under the name Case.xml,
// which is the file the error tests expect to see in their messages.
class TemplateRepeat : public ::testing::Test {
  protected:
    TemplateRepeat() { RegisterTestComponents(registry); }

    Result<const Template*> Load(const std::string& text) { return library.LoadFromText(text, "Case.xml"); }

    ComponentRegistry registry;
    TemplateLibrary library{std::filesystem::path(::testing::TempDir()) / "no-screens", registry};
};

// Follows one counted element into the loaded template, where the copies are ordinary entries of
// elements() that refer to their parent by index. Twelve copies take the index to two digits, so a
// list sorted as text, with Keys[10] before Keys[2], would fail.
TEST_F(TemplateRepeat, ACountMakesNamedCopiesThatAListFieldBindsTo) {
    Result<const Template*> loaded = Load(R"(<template name="Case"><element name="Root">
        <component class="KeyRow"/>
        <component class="Keyboard"/>
        <element name="Keys" count="12" position="0 -500">
          <element name="Letter{i}"/>
          <button handler="Press" argument="{i}"/>
        </element>
        <element name="After"/>
      </element></template>)");
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    const Template& layout = **loaded;
    Names keys;
    for (int i = 0; i < 12; ++i) keys.push_back("Keys[" + std::to_string(i) + "]");
    // Entry 0 is Root and KeyRow is its first component. The whole list is compared, so a missing,
    // extra or misplaced copy fails.
    EXPECT_EQ(layout.elements().at(0).components.at(0).elementBindings.at("Keys"), keys);
    for (int i = 0; i < 12; ++i) {
        const ElementSpec& key = layout.elements().at(layout.IndexOf(keys[i]));
        EXPECT_EQ(key.parent, 0);
        EXPECT_EQ(key.localPosition.y, -500);
        ASSERT_TRUE(key.button);
        EXPECT_EQ(key.button->button.argument, std::to_string(i));
        // This is Root's place in elements(), found by going up from the key to the element whose
        // Keyboard declares Press. It is not a place among Root's components, where Keyboard comes
        // second.
        EXPECT_EQ(key.button->componentOwner, 0);
        const int letter = layout.IndexOf("Letter" + std::to_string(i));
        // Checked first because the index is used in at() on the next line.
        ASSERT_GE(letter, 0);
        EXPECT_EQ(layout.elements().at(letter).parent, layout.IndexOf(keys[i]));
    }
    // Copies stand where the element is written, in order.
    EXPECT_EQ(layout.IndexOf("After"), static_cast<int>(layout.elements().size()) - 1);
}

// The component is written before the Glow element it names, so a binding may point forward. The
// copy Star[2] must bind Title to Glow2 and to nothing else.
TEST_F(TemplateRepeat, BindLinesInsideACopySeeItsIndex) {
    Result<const Template*> loaded = Load(R"(<template name="Case"><element name="Root">
        <element name="Star" count="3">
          <component class="Pointer"><bind field="Title" element="Glow{i}"/></component>
          <element name="Glow{i}"/>
        </element>
      </element></template>)");
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    const Template& layout = **loaded;
    for (int i = 0; i < 3; ++i) {
        const ElementSpec& star = layout.elements().at(layout.IndexOf("Star[" + std::to_string(i) + "]"));
        EXPECT_EQ(star.components.at(0).elementBindings.at("Title"), Names{"Glow" + std::to_string(i)});
    }
}

// Here the text is a complete layout, because some rows need a fault in the root itself or a
// nesting that WithBody cannot make.
struct RepeatErrorCase {
    const char* what;
    std::string text;
    int line;
    const char* fragment;
};

// Elements nested `depth` deep, one a line from line 2.
std::string Nested(int depth) {
    std::string text = "<template name=\"Case\">\n";
    for (int i = 0; i < depth; ++i) text += "<element name=\"E" + std::to_string(i) + "\">\n";
    for (int i = 0; i < depth; ++i) text += "</element>";
    return text + "</template>";
}

std::string WithBody(const std::string& body) {
    return "<template name=\"Case\">\n<element name=\"Root\">\n" + body + "\n</element>\n</template>";
}

// Adds only the parameter to the fixture. TestWithParam would bring in ::testing::Test a second
// time, next to the one TemplateRepeat already has.
class TemplateRepeatErrors : public TemplateRepeat, public ::testing::WithParamInterface<RepeatErrorCase> {};

TEST_P(TemplateRepeatErrors, NameFileAndLine) {
    const RepeatErrorCase& c = GetParam();
    Result<const Template*> loaded = Load(c.text);
    ASSERT_FALSE(loaded.ok()) << c.what;
    const std::string& message = loaded.error().message;
    const std::string where = "Case.xml:" + std::to_string(c.line) + ": template 'Case': ";
    EXPECT_EQ(message.rfind(where, 0), 0u) << c.what << ": " << message;
    EXPECT_NE(message.find(c.fragment), std::string::npos) << c.what << ": " << message;
}

const RepeatErrorCase kRepeatErrors[] = {
    {"count of zero", WithBody("<element name=\"A\" count=\"0\"/>"), 3, "must be from 1 to 100, not '0'"},
    {"count past the bound", WithBody("\n<element name=\"A\" count=\"101\"/>"), 4, "not '101'"},
    {"count that is no number", WithBody("<element name=\"A\" count=\"many\"/>"), 3, "not 'many'"},
    {"count on the root", "<template name=\"Case\">\n<element name=\"Root\" count=\"2\"/></template>", 2,
     "the root <element> cannot have a count"},
    {"count inside a count",
     WithBody("<element name=\"Row\" count=\"2\">\n<element name=\"Cell{i}\" count=\"2\"/></element>"), 4,
     "an <element> with a count inside another one"},
    {"index outside a copy", WithBody("<element name=\"A\">\n<button argument=\"{i}\"/></element>"), 4,
     "attribute 'argument' of <button> uses {i} outside an element with a count"},
    {"copies with one name for a child",
     WithBody("<element name=\"Key\" count=\"2\">\n<element name=\"Letter\"/></element>"), 4,
     "duplicate element name 'Letter'"},
    {"one level too deep", Nested(65), 66, "elements nest deeper than 64 levels"},
    {"a hundred thousand levels", Nested(100'000), 66, "elements nest deeper than 64 levels"},
};

INSTANTIATE_TEST_SUITE_P(Layouts, TemplateRepeatErrors, ::testing::ValuesIn(kRepeatErrors),
                         quorp::testing::CaseName());

// The accepted side of the limit, next to the row with 65 levels. The root counts as a level.
TEST_F(TemplateRepeat, SixtyFourLevelsAreEnough) {
    Result<const Template*> loaded = Load(Nested(64));
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_EQ((*loaded)->elements().size(), 64u);
}

// Each count of 100 is allowed by itself, so only the total can be refused: 100 rows of 100 copies
// with one child each make 20000 elements, plus Root.
TEST_F(TemplateRepeat, ATemplateHoldsAtMostTenThousandElements) {
    std::string body;
    for (int i = 0; i < 100; ++i) {
        // The row number goes into the child's name as well, as in R7Cell3. Without it the rows
        // would repeat each other's names, and the load could fail for that reason instead.
        body += "<element name=\"Row" + std::to_string(i) + "\" count=\"100\"><element name=\"R" +
                std::to_string(i) + "Cell{i}\"/></element>\n";
    }
    Result<const Template*> loaded = Load(WithBody(body));
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().message.find("at most 10000 elements"), std::string::npos)
        << loaded.error().message;
}

}  // namespace
}  // namespace quorp::template_test
