/*
 * Checks text tables in two ways: against written expectations for small XML samples, and against
 * LookupByParsing, which works from the XML text instead of the built table. The Lookup helper
 * makes that comparison for each small case, and a later test repeats it over the shipped tables,
 * so a change to a lookup rule has to reach both paths. Other tests cover input that must be
 * refused with its file and line, and the replacement of tokens by numbers.
 */
#include "game/model/text_table.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include "core/files.h"

namespace quorp {
namespace {

// Looks the key up by both routes and returns the table's answer, so a case fails when the routes
// disagree even if the table gives the expected text.
std::string Lookup(const std::string& xml, const std::string& key) {
    Result<TextTable> table = TextTable::Parse(xml, "fr.xml");
    EXPECT_TRUE(table.ok()) << (table ? "" : table.error().message);
    // ASSERT macros cannot be used in a function that returns a value, so a failed parse leaves
    // here before the table is touched. No case expects this text, so the caller's comparison
    // fails too.
    if (!table) return "<error>";
    // The cached table and a fresh parse must agree on every lookup.
    Result<std::string> parsed = LookupByParsing(xml, key, "fr.xml");
    EXPECT_TRUE(parsed.ok());
    EXPECT_EQ(table->Lookup(key), *parsed) << key;
    return table->Lookup(key);
}

// One row of the rules. CaseName reads the field `what` by that name and builds the test's name
// from it and the row's index: "keys are not trimmed", at index 4, becomes "keysAreNotTrimmed_4".
struct LookupCase {
    const char* what;
    const char* xml;
    const char* key;
    const char* expected;
};

class TextTableLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(TextTableLookup, FollowsTheTableRules) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(Lookup(c.xml, c.key), c.expected) << c.what;
}

// The least obvious row is the one with nested resources: the parent's own A and C are taken
// first, then the nested B, and since the later entry wins, k reads B although C stands last in
// the file. The rows with keys alike at both ends catch a lookup that compares only the length and
// the outer bytes.
INSTANTIATE_TEST_SUITE_P(
    Rules, TextTableLookup,
    ::testing::Values(
        LookupCase{"plain", R"(<resources><string name="Retour">Retour</string></resources>)", "Retour",
                   "Retour"},
        LookupCase{"missing key reads empty", R"(<resources><string name="a">x</string></resources>)", "b",
                   ""},
        LookupCase{"the later of two entries wins",
                   R"(<resources><string name="k">one</string><string name="k">two</string></resources>)",
                   "k", "two"},
        LookupCase{"keys are case-sensitive", R"(<resources><string name="Retour">x</string></resources>)",
                   "retour", ""},
        LookupCase{"keys are not trimmed", R"(<resources><string name=" k">x</string></resources>)", "k", ""},
        LookupCase{"a string outside resources is never found",
                   R"(<root><other><string name="k">no</string></other></root>)", "k", ""},
        LookupCase{
            "a second resources element is searched",
            R"(<root><resources/><group><resources><string name="k">deep</string></resources></group></root>)",
            "k", "deep"},
        LookupCase{
            "nested resources are visited after their parent's own strings",
            R"(<resources><string name="k">A</string><resources><string name="k">B</string></resources>)"
            R"(<string name="k">C</string></resources>)",
            "k", "B"},
        LookupCase{"only direct children of resources count",
                   R"(<resources><item><string name="k">inner</string></item></resources>)", "k", ""},
        LookupCase{"spaces around a value are kept",
                   R"(<resources><string name="k">  a b  </string></resources>)", "k", "  a b  "},
        LookupCase{"white space alone reads empty",
                   "<resources><string name=\"k\">  \n </string></resources>", "k", ""},
        LookupCase{"entities are decoded",
                   R"(<resources><string name="k">A &amp; B &#233;</string></resources>)", "k",
                   "A & B \xc3\xa9"},
        LookupCase{"CDATA and nested text are joined",
                   R"(<resources><string name="k">a<![CDATA[<b>]]><i>c</i></string></resources>)", "k",
                   "a<b>c"},
        LookupCase{"line breaks are kept", "<resources><string name=\"k\">one\ntwo</string></resources>", "k",
                   "one\ntwo"},
        LookupCase{"other elements named like strings do not match",
                   R"(<resources><String name="k">x</String><x:string name="k">y</x:string></resources>)",
                   "k", ""},
        LookupCase{"an empty key",
                   R"(<resources><string name="">e</string><string name="a">x</string></resources>)", "",
                   "e"},
        LookupCase{"an empty key missing", R"(<resources><string name="a">x</string></resources>)", "", ""},
        LookupCase{"an empty table", "<resources/>", "k", ""},
        LookupCase{
            "keys alike in length and in their first and last eight bytes",
            R"(<resources><string name="greeting1farewell">one</string>)"
            R"(<string name="greeting2farewell">two</string><string name="greeting3farewell">three</string>)"
            R"(</resources>)",
            "greeting2farewell", "two"},
        LookupCase{"a key missing among keys alike at both ends",
                   R"(<resources><string name="greeting1farewell">one</string>)"
                   R"(<string name="greeting2farewell">two</string></resources>)",
                   "greeting9farewell", ""},
        LookupCase{"a key that is the start of another",
                   R"(<resources><string name="lvl10">a</string><string name="lvl1">b</string></resources>)",
                   "lvl1", "b"}),
    quorp::testing::CaseName());

TEST(TextTable, BrokenTablesNameFileAndLine) {
    Result<TextTable> malformed =
        TextTable::Parse("<resources>\n<string name=\"a\">x</strin>\n</resources>", "de.xml");
    ASSERT_FALSE(malformed.ok());
    EXPECT_NE(malformed.error().message.find("de.xml:2"), std::string::npos) << malformed.error().message;

    Result<TextTable> nameless = TextTable::Parse("<resources>\n\n<string>x</string></resources>", "it.xml");
    ASSERT_FALSE(nameless.ok());
    EXPECT_NE(nameless.error().message.find("it.xml:3"), std::string::npos) << nameless.error().message;
}

// `depth` nested elements, one a line, with a string at the bottom: <resources> ... <i> ... <string>.
std::string NestedTable(int depth) {
    std::string xml = "<resources>\n<string name=\"k\">";
    for (int i = 2; i < depth; ++i) xml += "<i>\n";
    xml += "deep";
    for (int i = 2; i < depth; ++i) xml += "</i>";
    return xml + "</string></resources>";
}

TEST(TextTable, DeepNestingIsRefusedWithFileAndLine) {
    Result<TextTable> deepest = TextTable::Parse(NestedTable(32), "en.xml");
    ASSERT_TRUE(deepest.ok()) << deepest.error().message;
    // Each <i> is followed by a line break, but only the last one shares a text node with "deep".
    // The others are white space alone and add nothing to the value.
    EXPECT_EQ(deepest->Lookup("k"), "\ndeep");
    // The 33rd level stands on line 32; a hundred thousand levels must not exhaust the stack.
    for (int depth : {33, 100'000}) {
        Result<TextTable> tooDeep = TextTable::Parse(NestedTable(depth), "en.xml");
        ASSERT_FALSE(tooDeep.ok()) << depth;
        // Both depths give the same message, since parsing must stop at the first level too many
        // however much follows.
        EXPECT_EQ(tooDeep.error().message, "en.xml:32: elements nest deeper than 32 levels");
    }
}

// Every key of every shipped table, and each key with its last byte changed, read as a fresh
// parse reads them.
TEST(TextTable, ReadsEveryShippedKeyAsAParseDoes) {
    for (const char* code : {"fr", "en", "de", "es", "it", "pt"}) {
        const std::string file = std::string(QUORP_SOURCE_DIR) + "/assets/text/" + code + ".xml";
        Result<std::vector<std::uint8_t>> bytes = ReadWholeFile(file);
        ASSERT_TRUE(bytes) << file;
        const std::string xml(bytes->begin(), bytes->end());
        Result<TextTable> table = TextTable::Parse(xml, file);
        ASSERT_TRUE(table) << table.error().message;
        std::vector<std::string> keys;
        (void)VisitTextEntries(xml, [&](TextEntry&& entry) {
            // The key is copied, not moved out of the entry, because the next line needs it again.
            keys.push_back(entry.key);
            // The longer key has a real key as its start, so a lookup that matches on the
            // beginning alone would differ from the parse here.
            keys.push_back(entry.key + "?");
        });
        // The walk's own result is dropped above, so this check is what notices a walk that found
        // little or nothing, which would let the loop below pass without comparing much. Each
        // entry adds two keys, so more than 40 means at least 21 entries.
        ASSERT_GT(keys.size(), 40u) << file;
        for (const std::string& key : keys) {
            Result<std::string> parsed = LookupByParsing(xml, key, file);
            ASSERT_TRUE(parsed);
            EXPECT_EQ(table->Lookup(key), *parsed) << file << ": " << key;
        }
    }
}

TEST(ReplaceToken, ReplacesEveryOccurrence) {
    EXPECT_EQ(ReplaceToken("%1$s stars, %1$s again", "%1$s", 12), "12 stars, 12 again");
    EXPECT_EQ(ReplaceToken("no token", "%1$s", 3), "no token");
    // Tokens that touch must both be found, so the search has to go on directly behind the
    // inserted text, and the minus sign belongs to the number.
    EXPECT_EQ(ReplaceToken("%1$s%1$s", "%1$s", -5), "-5-5");
    // A replacement that contains the token's start must not loop.
    EXPECT_EQ(ReplaceToken("%2$s and %1$s", "%2$s", 0), "0 and %1$s");
}

}  // namespace
}  // namespace quorp
