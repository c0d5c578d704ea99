// The UI text tables under assets/text: one per language, each a single <resources>
// table that holds every key the screens look up, with exactly the placeholders that
// the screens fill in.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct TextKey {
    const char* key;
    std::set<std::string> placeholders;
};

const std::set<std::string> kNone;
const std::set<std::string> kFirst = {"%1$s"};
const std::set<std::string> kBoth = {"%1$s", "%2$s"};

// Every key the game looks up, with the tokens its caller replaces by numbers.
const std::vector<TextKey> kTextKeys = {
    {"app_name", kNone},
    {"Retour", kNone},
    {"nottheend", kNone},
    {"zoom", kNone},
    {"stay", kNone},
    {"leave", kNone},
    {"lvlup", kNone},
    {"NumberGoodLetters", kFirst},
    {"NumberGoodLettersPlusAccent", kFirst},
    {"isFull", kNone},
    {"numberoftocken", kBoth},
    {"bonusConfirm", kNone},
    {"Usefreevids", kNone},
    {"owntokens", kFirst},
    {"nobonusvidsLoaded", kNone},
    {"Btndezoom", kFirst},
    {"Rewarddezoom", kNone},
    {"nothing", kNone},
    {"TutoZoom", kNone},
    {"Reveal", kNone},
    {"BeginBonus", kNone},
    {"lvlmedium", kNone},
    {"lvlhard", kNone},
    {"OtherGames", kNone},
    {"unlockmode", kFirst},
    {"gamecreditz", kNone},
    {"prog1", kNone},
    {"musiccredz", kNone},
    {"spethx", kNone},
    {"eu_consent_text", kNone},
    {"learn_more", kNone},
    {"eu_consent_yes", kNone},
    {"eu_consent_no", kNone},
    {"option", kNone},
    {"music", kNone},
    {"bruitage", kNone},
    {"vibration", kNone},
    {"Animate", kNone},
    {"ratetextview", kNone},
    {"ratebtn1", kNone},
    {"ratebtn2", kNone},
    {"PlzRateUs", kNone},
    {"NoteApp", kFirst},
    // Reminder tips: each carries the stars its reminder pays (0 for the later ones).
    {"conseil00", kFirst},
    {"conseil01", kFirst},
    {"conseil02", kFirst},
    {"conseil04", kFirst},
    {"conseil09", kFirst},
    {"conseil10", kFirst},
    {"conseil11", kFirst},
    {"conseil12", kFirst},
};

struct Table {
    std::map<std::string, std::string> texts;
    std::vector<std::string> problems;  // structural faults, reported by the tests
};

Table LoadTable(const std::string& code) {
    Table table;
    const std::string path = std::string(QUORP_SOURCE_DIR) + "/assets/text/" + code + ".xml";
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_file(path.c_str(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        table.problems.push_back(path + ": " + parsed.description() + " at offset " +
                                 std::to_string(parsed.offset));
        return table;
    }
    const pugi::xml_node resources = document.document_element();
    if (std::string(resources.name()) != "resources") {
        table.problems.push_back(path + ": the root element is not <resources>");
    }
    for (const pugi::xml_node entry : resources.children("string")) {
        const pugi::xml_attribute name = entry.attribute("name");
        if (!name) {
            table.problems.push_back(path + ": a <string> without a name");
            continue;
        }
        // The lookup keeps the last of two equal keys, so a duplicate hides a text.
        if (!table.texts.emplace(name.value(), entry.child_value()).second) {
            table.problems.push_back(path + ": key " + name.value() + " stands twice");
        }
    }
    return table;
}

// Every "%" must open one of the two tokens the callers replace; a typo such as
// "%1s" would reach the player as it stands.
std::set<std::string> PlaceholdersIn(const std::string& text, std::vector<std::string>& strays) {
    std::set<std::string> found;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        const std::string token = text.substr(at, 4);
        if (token == "%1$s" || token == "%2$s") {
            found.insert(token);
        } else {
            strays.push_back(text.substr(at, 6));
        }
    }
    return found;
}

class UiTextTable : public testing::TestWithParam<const char*> {
  protected:
    Table table = LoadTable(GetParam());
};

TEST_P(UiTextTable, IsOneWellFormedResourcesTable) {
    EXPECT_TRUE(table.problems.empty()) << testing::PrintToString(table.problems);
    EXPECT_FALSE(table.texts.empty());
}

TEST_P(UiTextTable, HoldsEveryKeyAsATrimmedOneLineText) {
    for (const TextKey& wanted : kTextKeys) {
        SCOPED_TRACE(wanted.key);
        const auto found = table.texts.find(wanted.key);
        ASSERT_NE(found, table.texts.end()) << "missing key";
        const std::string& text = found->second;
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_of("\n\r\t"), std::string::npos) << text;
        EXPECT_NE(text.front(), ' ') << text;
        EXPECT_NE(text.back(), ' ') << text;
    }
}

TEST_P(UiTextTable, HasExactlyThePlaceholdersItsCallersFill) {
    for (const TextKey& wanted : kTextKeys) {
        SCOPED_TRACE(wanted.key);
        const auto found = table.texts.find(wanted.key);
        if (found == table.texts.end()) {
            continue;  // reported by HoldsEveryKeyAsATrimmedOneLineText
        }
        std::vector<std::string> strays;
        EXPECT_EQ(PlaceholdersIn(found->second, strays), wanted.placeholders) << found->second;
        EXPECT_TRUE(strays.empty()) << testing::PrintToString(strays);
    }
}

TEST_P(UiTextTable, NamesTheGameQuorp) {
    EXPECT_EQ(table.texts["app_name"], "Quorp");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, UiTextTable, testing::Values("fr", "en", "de", "es", "it", "pt"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
