/*
 * Checks how a character offset in a text becomes a line number counted from 1, and how ParseXml
 * puts the source name and such a line at the front of its error. The last test pins which text
 * survives a good parse.
 */
#include <gtest/gtest.h>

#include "core/formats.h"

namespace quorp {
namespace {

TEST(LineOfOffset, CountsNewlinesBeforeTheOffset) {
    struct Case {
        std::string_view text;
        std::ptrdiff_t offset;
        int line;
    };
    const Case cases[] = {
        {"", 0, 1},         {"abc", 2, 1},   {"a\nb", 1, 1},  {"a\nb", 2, 2},
        {"a\n\n\nb", 4, 4}, {"a\nb", 99, 2}, {"a\nb", -5, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineOfOffset(c.text, c.offset), c.line)
            << "offset " << c.offset << " in '" << c.text << "'";
    }
}

TEST(ParseXml, ErrorNamesTheSourceAndTheLine) {
    struct Case {
        std::string_view text;
        std::string prefix;
    };
    const Case cases[] = {
        {"<a>\n<b>\n</a>", "Title.xml:3: "},
        {"<a x=\"1\">\n\n\n  <b y=oops/>\n</a>", "Title.xml:4: "},
        {"<a>\n</a>\n<second/>", "Title.xml:3: "},
        {"", "Title.xml:1: "},
    };
    for (const Case& c : cases) {
        pugi::xml_document document;
        Status status = ParseXml(document, c.text, "Title.xml");
        ASSERT_FALSE(status.ok()) << c.text;
        // A backward search from position 0 can match only at the start, so the wording after the
        // prefix stays free.
        EXPECT_EQ(status.error().message.rfind(c.prefix, 0), 0u) << status.error().message;
    }
}

TEST(ParseXml, DropsWhiteSpaceOnlyText) {
    pugi::xml_document document;
    ASSERT_TRUE(ParseXml(document, "<a>\n  <b> keep </b>\n  \n</a>", "a.xml").ok());
    pugi::xml_node a = document.child("a");
    EXPECT_EQ(std::distance(a.children().begin(), a.children().end()), 1);
    EXPECT_STREQ(a.child("b").child_value(), " keep ");
}

}  // namespace
}  // namespace quorp
