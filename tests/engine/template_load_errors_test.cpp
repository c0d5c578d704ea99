// Every kind of layout mistake is refused at load with the file, the line, the template and the
// name at fault.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/component_registry.h"
#include "engine/template.h"
#include "tests/engine/template_test_components.h"
#include "tests/support/case_names.h"

namespace quorp::template_test {
namespace {

// The body starts on line 3.
std::string Layout(std::string_view body) {
    return "<template name=\"Case\">\n<element name=\"Root\">\n" + std::string(body) +
           "\n</element>\n</template>\n";
}

// One mistake and where it must be reported. The line counts from the top of the wrapped layout,
// not from the top of the body.
struct LoadErrorCase {
    // Printed with each failed check, because the message alone would not tell which row produced
    // it.
    const char* what;
    // What stands inside Root. A component written first here therefore belongs to Root, and
    // elements beside it are Root's children.
    std::string body;
    int line;
    // Any part of the message, matched as exact text. Rows such as "grid axis" give only the
    // attribute's name, which leaves the rest of the wording free to change.
    const char* fragment;
};

// gtest builds a new fixture for each row, so a row sees only the templates that the constructor
// and its own load put in the library.
class TemplateLoadErrors : public ::testing::TestWithParam<LoadErrorCase> {
  protected:
    // The template 'Other' lets the row "template bound to an element field" get as far as the
    // check of the field's kind; with an unknown name it could fail for the missing template
    // instead. The load is checked with EXPECT because the ASSERT macros return from the function,
    // which a constructor does not allow.
    TemplateLoadErrors() {
        // This has to happen before any layout with a component is loaded. Otherwise rows about
        // fields and handlers would end at the unknown class and never reach the mistake they are
        // meant to show.
        RegisterTestComponents(registry);
        // A template that layouts may bind to.
        EXPECT_TRUE(
            library.LoadFromText("<template name=\"Other\"><element name=\"O\"/></template>", "Other.xml"));
    }
    // Declared before the library because members are built in order of declaration and the
    // library's initializer takes the registry. Destruction runs the other way, so the library
    // goes first.
    ComponentRegistry registry;
    // No code here creates this directory; the tests hand their layouts over as text.
    TemplateLibrary library{std::filesystem::path(::testing::TempDir()) / "no-screens", registry};
};

TEST_P(TemplateLoadErrors, NamesFileLineTemplateAndName) {
    const LoadErrorCase& c = GetParam();
    Result<const Template*> loaded = library.LoadFromText(Layout(c.body), "screens/Case.xml");
    // The test has to stop if the load succeeds, since the next line reads the error.
    ASSERT_FALSE(loaded.ok()) << c.what;
    const std::string& message = loaded.error().message;
    std::string where = "screens/Case.xml:" + std::to_string(c.line) + ": template 'Case': ";
    // A search backwards from position 0 can match only at the very start, so this checks how the
    // message begins. The same text further in, or anything put before it, fails.
    EXPECT_EQ(message.rfind(where, 0), 0u) << c.what << ": " << message;
    EXPECT_NE(message.find(c.fragment), std::string::npos) << c.what << ": " << message;
}

const LoadErrorCase kLoadErrors[] = {
    {"unknown class", "<component class=\"Nope\"/>", 3, "unknown component class 'Nope'"},
    {"field the class lacks",
     "<component class=\"Pointer\">\n<bind field=\"Titel\" element=\"Root\"/>\n</component>", 4,
     "'Pointer' has no field 'Titel'"},
    {"set of a field the class lacks",
     "<component class=\"Tuned\">\n<set field=\"Sped\" value=\"1\"/>\n</component>", 4,
     "'Tuned' has no field 'Sped'"},
    {"default element missing", "\n<component class=\"Pointer\"/>", 4,
     "field 'Title' of 'Pointer': no element 'Title'"},
    {"bound element missing",
     "<component class=\"Pointer\">\n<bind field=\"Title\" element=\"Ttle\"/>\n</component>", 4,
     "no element 'Ttle'"},
    {"element without the component", "<component class=\"Linked\"/>\n<element name=\"Count\"/>", 3,
     "field 'Count' of 'Linked': element 'Count' has no such component"},
    {"list element without the component",
     "<component class=\"Linked\"><bind field=\"Counters\" elements=\"Count Plain\"/></component>\n"
     "<element name=\"Count\"><component class=\"Counter\"/></element><element name=\"Plain\"/>",
     3, "element 'Plain' has no such component"},
    {"template that does not exist",
     "<component class=\"Dialog\">\n<bind field=\"info\" template=\"Nowhere\"/>\n</component>", 4,
     "no template 'Nowhere'"},
    {"template field left unbound", "<component class=\"Dialog\"/>", 3,
     "field 'info' of 'Dialog' must be bound"},
    {"sound field left unbound",
     "<component class=\"Sounds\"><bind field=\"Music\" clips=\"a\"/></component>", 3,
     "field 'Hit' of 'Sounds' must be bound"},
    {"two sounds for one", "<component class=\"Sounds\">\n<bind field=\"Hit\" clips=\"a b\"/></component>", 4,
     "field 'Hit' of 'Sounds' takes one sound"},
    {"float that does not parse",
     "<component class=\"Tuned\">\n<set field=\"Speed\" value=\"fast\"/>\n</component>", 4,
     "field 'Speed' of 'Tuned': expected a number, got 'fast'"},
    {"int that does not parse",
     "<component class=\"Tuned\">\n\n<set field=\"Level\" value=\"2.5\"/></component>", 5,
     "field 'Level' of 'Tuned': expected a number, got '2.5'"},
    {"bool that does not parse", "<component class=\"Tuned\"><set field=\"Loud\" value=\"yes\"/></component>",
     3, "expected true or false, got 'yes'"},
    {"value set twice",
     "<component class=\"Tuned\"><set field=\"Level\" value=\"1\"/>\n<set field=\"Level\" "
     "value=\"2\"/></component>",
     4, "field 'Level' of 'Tuned' is set twice"},
    {"field bound twice",
     "<component class=\"Pointer\"><bind field=\"Title\" element=\"Root\"/>\n<bind field=\"Title\" "
     "element=\"Root\"/>"
     "</component>",
     4, "field 'Title' of 'Pointer' is bound twice"},
    {"template bound to an element field",
     "<component class=\"Pointer\">\n<bind field=\"Title\" template=\"Other\"/></component>", 4,
     "field 'Title' of 'Pointer' takes one element, not template"},
    {"element list bound to a single element field",
     "<component class=\"Pointer\">\n<bind field=\"Title\" elements=\"Root Root\"/></component>", 4,
     "takes 1 element(s), got 2"},
    {"value given to an element field",
     "<component class=\"Pointer\">\n<set field=\"Title\" value=\"Root\"/></component>", 4,
     "field 'Title' of 'Pointer' takes one element, not a value"},
    {"bind without a target", "<component class=\"Pointer\">\n<bind field=\"Title\"/></component>", 4,
     "<bind> needs one of element, elements, template or clips"},
    {"list with no first entry", "<component class=\"KeyRow\"/>\n<element name=\"Keys[1]\"/>", 3,
     "field 'Keys' of 'KeyRow': no element 'Keys[0]'"},
    {"fixed array too short", "<component class=\"Pair\"/>\n<element name=\"Side[0]\"/>", 3,
     "field 'Side' of 'Pair' takes 2 element(s), got 1"},
    {"fixed array too long",
     "<component class=\"Pair\"/><element name=\"Side[0]\"/><element name=\"Side[1]\"/><element "
     "name=\"Side[2]\"/>",
     3, "field 'Side' of 'Pair' takes 2 element(s), got 3"},
    {"handler nobody declares",
     "<component class=\"Keyboard\"/>\n<element name=\"Key\">\n<button handler=\"Fly\"/></element>", 5,
     "button 'Key': no component at or above it declares handler 'Fly'"},
    {"handler only on a sibling",
     "<element name=\"Board\"><component class=\"Keyboard\"/></element>\n<element name=\"Key\"><button "
     "handler=\"Close\"/>"
     "</element>",
     4, "button 'Key': no component at or above it declares handler 'Close'"},
    {"int handler with a word",
     "<component class=\"Keyboard\"/>\n<element name=\"Key\">\n<button handler=\"Press\" argument=\"x\"/>"
     "</element>",
     5, "button 'Key': handler 'Press' takes an integer, not 'x'"},
    {"int handler without argument",
     "<component class=\"Keyboard\"/><element name=\"Key\"><button handler=\"Press\"/></element>", 3,
     "handler 'Press' takes an integer, not ''"},
    {"duplicate element names",
     "<element name=\"A\"/>\n<element name=\"B\">\n<element name=\"A\"/></element>", 5,
     "duplicate element name 'A'"},
    {"element without a name", "<element tag=\"x\"/>", 3, "<element> needs the attribute 'name'"},
    {"unknown attribute", "\n<element name=\"A\" colour=\"#ffffff\"/>", 4,
     "unknown attribute 'colour' on <element>"},
    {"unknown child tag", "<element name=\"A\">\n<img picture=\"a\"/></element>", 4,
     "unexpected <img> in <element> 'A'"},
    {"unknown tag in a component", "<component class=\"Counter\">\n<bnd field=\"x\"/></component>", 4,
     "unexpected content in <component> 'Counter'"},
    {"vector with one number", "<element name=\"A\" size=\"10\"/>", 3,
     "attribute 'size' of <element> has a bad value '10'"},
    {"scale with two numbers", "<element name=\"A\" scale=\"1 1\"/>", 3, "attribute 'scale'"},
    {"colour of five digits", "<element name=\"A\"><image color=\"#12345\"/></element>", 3,
     "attribute 'color' of <image> has a bad value '#12345'"},
    {"colour with a channel above 1", "<element name=\"A\"><text color=\"1 0 2 1\"/></element>", 3,
     "attribute 'color'"},
    {"bool spelled yes", "<element name=\"A\" active=\"yes\"/>", 3, "attribute 'active'"},
    {"text align", "<element name=\"A\"><text align=\"middle\">x</text></element>", 3, "attribute 'align'"},
    {"grid axis", "<element name=\"A\"><grid axis=\"diagonal\"/></element>", 3, "attribute 'axis'"},
    {"grid align", "<element name=\"A\"><grid align=\"middle\"/></element>", 3, "attribute 'align'"},
    {"slice of two numbers", "<element name=\"A\"><image slice=\"4 4\"/></element>", 3,
     "attribute 'slice' of <image> has a bad value '4 4'"},
    {"negative slice", "<element name=\"A\"><image slice=\"4 -1 4 4\"/></element>", 3, "attribute 'slice'"},
    {"fractional slice", "<element name=\"A\"><image slice=\"4.5\"/></element>", 3, "attribute 'slice'"},
    {"font that is no face", "<element name=\"A\"><text font=\"bold\">x</text></element>", 3,
     "attribute 'font' of <text> has a bad value 'bold'"},
    {"shadow that is no colour", "<element name=\"A\"><text shadow=\"dark\">x</text></element>", 3,
     "attribute 'shadow'"},
    {"layer that is no layer", "<element name=\"A\" layer=\"top\"/>", 3,
     "attribute 'layer' of <element> has a bad value 'top'"},
    {"modal spelled yes", "<element name=\"A\" modal=\"yes\"/>", 3, "attribute 'modal'"},
    {"two images on one element", "<element name=\"A\"><image/>\n<image/></element>", 4,
     "a second <image> on one element"},
    {"element inside a text", "<element name=\"A\"><text>\n<b/></text></element>", 4,
     "a <text> holds only its text"},
    {"text directly in an element", "<element name=\"A\">\nloose words</element>", 3,
     "unexpected text in <element> 'A'"},
};

// Each row becomes a test of its own, so a new row needs no other change. The last argument makes
// the test names, which gtest requires to be unique and made of letters, digits and underscores.
// The leading :: on ::testing matters here, because a plain testing would find quorp::testing
// first.
INSTANTIATE_TEST_SUITE_P(Layouts, TemplateLoadErrors, ::testing::ValuesIn(kLoadErrors),
                         quorp::testing::CaseName());

// These rows break the outer structure of a layout, so each is a complete text and does not go
// through Layout. Only the file and the line are required at the start of the message, not the
// template's name.
TEST(TemplateLoadErrorsOutsideATemplate, NameFileAndLine) {
    struct Case {
        std::string text;
        const char* prefix;
        const char* fragment;
    };
    const Case cases[] = {
        {"<template name=\"Case\">\n<element name=\"A\">\n</template>", "Case.xml:3: ", ""},
        {"<screen name=\"Case\"/>", "Case.xml:1: ", "the layout must start with <template>"},
        {"<template>\n<element name=\"A\"/></template>",
         "Case.xml:1: ", "<template> needs the attribute 'name'"},
        {"<template name=\"../up\"><element name=\"A\"/></template>", "Case.xml:1: ", "is not a plain name"},
        {"<template name=\"Case\"/>", "Case.xml:1: ", "exactly one root <element>"},
        {"<template name=\"Case\"><element name=\"A\"/>\n<element name=\"B\"/></template>",
         "Case.xml:2: ", "exactly one root <element>"},
    };
    // Left empty because none of these layouts has a component.
    ComponentRegistry registry;
    for (const Case& c : cases) {
        // A new library for each row keeps the loads apart, as several rows use the same template
        // name.
        TemplateLibrary library(::testing::TempDir(), registry);
        Result<const Template*> loaded = library.LoadFromText(c.text, "Case.xml");
        // These rows have no label, so the layout itself is printed. A failure here also ends the
        // loop, and the rows after it are not tried.
        ASSERT_FALSE(loaded.ok()) << c.text;
        EXPECT_EQ(loaded.error().message.rfind(c.prefix, 0), 0u) << loaded.error().message;
        EXPECT_NE(loaded.error().message.find(c.fragment), std::string::npos) << loaded.error().message;
    }
}

}  // namespace
}  // namespace quorp::template_test
