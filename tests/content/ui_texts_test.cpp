// The UI text tables under assets/text: one per language, each a single <resources>
// table that holds every key the screens look up, with exactly the placeholders that
// the screens fill in.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/game.h"
#include "game/pack/ui_text_keys.h"
#include "game/reminders/notify_me.h"
#include "game/ui/replace_all.h"

namespace {

const std::set<std::string> kNone;
const std::set<std::string> kFirst = {"%1$s"};
const std::set<std::string> kBoth = {"%1$s", "%2$s"};

// The keys whose texts hold tokens that their callers replace by numbers; every other key of the
// game (kUiTextKeys) holds none.
const std::map<std::string, std::set<std::string>> kPlaceholders = {
    {"NumberGoodLetters", kFirst},
    {"NumberGoodLettersPlusAccent", kFirst},
    {"numberoftocken", kBoth},
    {"owntokens", kFirst},
    {"Btndezoom", kFirst},
    {"unlockmode", kFirst},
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

const std::set<std::string>& PlaceholdersOf(std::string_view key) {
    const auto found = kPlaceholders.find(std::string(key));
    return found == kPlaceholders.end() ? kNone : found->second;
}

// The values the game puts in each placeholder, from the game's own tuning: the right letters of
// an answer (one to the 10 slots of the row), the stars a payout gives and the total after it, the
// prices of the hints, the solved levels that open a mode, the stars for a rating and those a
// reminder pays.
struct Filling {
    std::string key;
    std::vector<int> first;
    std::vector<int> second;  // empty for a text without %2$s
};

std::vector<Filling> Fillings() {
    const quorp::Rules tuning;
    const std::vector<int> letters = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> reminders(tuning.StarReminder.begin(), tuning.StarReminder.end());
    std::vector<int> payouts = reminders;
    payouts.push_back(tuning.rateBonusAmount);
    const std::vector<int> prices(tuning.BonusDown.begin(), tuning.BonusDown.end());
    std::vector<int> unlocking;
    for (const int levels : tuning.UnLockLevels) {
        if (levels > 0) unlocking.push_back(levels);  // a mode that needs none is never locked
    }
    std::vector<Filling> fillings = {
        {"NumberGoodLetters", letters, {}},
        {"NumberGoodLettersPlusAccent", letters, {}},
        {"numberoftocken", payouts, {0, 1, 2, 270}},
        {"owntokens", prices, {}},
        {"Btndezoom", prices, {}},
        {"unlockmode", unlocking, {}},
        {"NoteApp", {tuning.rateBonusAmount}, {}},
    };
    for (const std::string& tip : quorp::NotifyMe::Advise) fillings.push_back({tip, reminders, {}});
    return fillings;
}

std::vector<std::string> Renderings(const std::string& text, const Filling& filling) {
    std::vector<std::string> renderings;
    for (const int first : filling.first) {
        std::string once = quorp::ReplaceAll(text, "%1$s", std::to_string(first));
        if (filling.second.empty()) {
            renderings.push_back(once);
            continue;
        }
        for (const int second : filling.second) {
            renderings.push_back(quorp::ReplaceAll(once, "%2$s", std::to_string(second)));
        }
    }
    return renderings;
}

// Wordings a native reader would stop at. A count is matched as a whole number, so "1 letters"
// does not catch "21 letters".
struct KnownFault {
    std::string language;
    std::string pattern;
    const char* why;
};

const std::vector<KnownFault> kKnownFaults = {
    {"en", "1 letters", "one takes the singular"},
    {"en", "1 stars", "one takes the singular"},
    {"en", "0 bonus stars", "an offer of nothing"},
    {"en", "synthesizer", "the English texts spell the British way"},
    {"fr", "1 lettres", "one takes the singular"},
    {"fr", "1 étoiles", "one takes the singular"},
    {"fr", "0 étoile", "an offer of nothing"},
    {"de", "1 Buchstaben stehen", "one takes the singular"},
    {"de", "1 Sterne", "one takes the singular"},
    {"de", "0 Bonussterne", "an offer of nothing"},
    {"de", "Hilfe", "a hint is a Hinweis (and \"erste Hilfe\" is first aid)"},
    {"es", "1 letras", "one takes the singular"},
    {"es", "1 estrellas", "one takes the singular"},
    {"es", "0 estrellas", "an offer of nothing"},
    {"it", "1 lettere", "one takes the singular"},
    {"it", "1 stelle", "one takes the singular"},
    {"it", "0 stelle", "an offer of nothing"},
    {"pt", "1 letras", "one takes the singular"},
    {"pt", "1 estrelas", "one takes the singular"},
    {"pt", "0 estrelas", "an offer of nothing"},
    {"pt", "bónus", "European spelling: the texts are Brazilian (bônus)"},
    {"pt", "ecrã", "European word: the texts are Brazilian (tela)"},
};

bool HoldsAsWords(const std::string& text, const std::string& pattern) {
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1)) {
        if (at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]))) return true;
    }
    return false;
}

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
    for (std::string_view wanted : quorp::kUiTextKeys) {
        SCOPED_TRACE(wanted);
        const auto found = table.texts.find(std::string(wanted));
        ASSERT_NE(found, table.texts.end()) << "missing key";
        const std::string& text = found->second;
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_of("\n\r\t"), std::string::npos) << text;
        EXPECT_NE(text.front(), ' ') << text;
        EXPECT_NE(text.back(), ' ') << text;
    }
}

TEST_P(UiTextTable, HasExactlyThePlaceholdersItsCallersFill) {
    for (std::string_view wanted : quorp::kUiTextKeys) {
        SCOPED_TRACE(wanted);
        const auto found = table.texts.find(std::string(wanted));
        if (found == table.texts.end()) {
            continue;  // reported by HoldsEveryKeyAsATrimmedOneLineText
        }
        std::vector<std::string> strays;
        EXPECT_EQ(PlaceholdersIn(found->second, strays), PlaceholdersOf(wanted)) << found->second;
        EXPECT_TRUE(strays.empty()) << testing::PrintToString(strays);
    }
}

TEST_P(UiTextTable, NamesTheGameQuorp) {
    EXPECT_EQ(table.texts["app_name"], "Quorp");
}

TEST_P(UiTextTable, LeavesNoPlaceholderForAnyValueItsCallersPut) {
    for (const Filling& filling : Fillings()) {
        SCOPED_TRACE(filling.key);
        const auto found = table.texts.find(filling.key);
        ASSERT_NE(found, table.texts.end()) << "missing key";
        for (const std::string& rendering : Renderings(found->second, filling)) {
            EXPECT_EQ(rendering.find('%'), std::string::npos) << rendering;
        }
    }
}

TEST_P(UiTextTable, HoldsNoKnownFaultOfItsLanguageForAnyValue) {
    std::map<std::string, Filling> fillings;
    for (const Filling& filling : Fillings()) fillings.emplace(filling.key, filling);
    for (const auto& [key, text] : table.texts) {
        const auto filling = fillings.find(key);
        const std::vector<std::string> renderings =
            filling == fillings.end() ? std::vector<std::string>{text} : Renderings(text, filling->second);
        for (const KnownFault& fault : kKnownFaults) {
            if (fault.language != GetParam()) continue;
            for (const std::string& rendering : renderings) {
                EXPECT_FALSE(HoldsAsWords(rendering, fault.pattern))
                    << key << ": \"" << fault.pattern << "\" (" << fault.why << ") in: " << rendering;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, UiTextTable, testing::Values("fr", "en", "de", "es", "it", "pt"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// A text with a placeholder that no filling covers would reach the player unchecked.
TEST(UiTextFillings, CoverEveryKeyWithAPlaceholder) {
    std::set<std::string> filled;
    for (const Filling& filling : Fillings()) {
        filled.insert(filling.key);
        const auto wanted = kPlaceholders.find(filling.key);
        ASSERT_NE(wanted, kPlaceholders.end()) << filling.key;
        EXPECT_EQ(filling.second.empty(), wanted->second.count("%2$s") == 0) << filling.key;
        EXPECT_FALSE(filling.first.empty()) << filling.key;
    }
    for (const auto& [key, placeholders] : kPlaceholders) EXPECT_TRUE(filled.count(key)) << key;
}

}  // namespace
