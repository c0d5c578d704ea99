/*
 * Checks how launch options are read from a command line and how a language code is taken from
 * locale names. ParseOptions is tried for full, repeated and absent options, for exact error
 * messages, and for help and version. The environment test changes variables of the whole process,
 * so it holds a guard object that puts them back when the test ends.
 */
#include "platform/host/options.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "core/locale.h"

namespace quorp {
namespace {

TEST(LanguageCodeOf, ReadsTheTwoLetterLanguage) {
    // Only a language of two letters counts, so "fil_PH" and "C" give an empty code, and "DE"
    // comes back in lower case.
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"pt-BR", "pt"}, {"DE", "de"},  {"it", "it"},
        {"es_ES@euro", "es"},  {"C", ""},       {"POSIX", ""}, {"", ""},
        {"C.UTF-8", ""},       {"fil_PH", ""},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(LanguageCodeOf(locale), code) << locale;
}

// Puts the locale variables back as they were.
class SavedLocaleVariables {
  public:
    SavedLocaleVariables() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv or unsetenv may invalidate the pointer
            // from getenv. An empty optional marks a variable that was not set, which differs from
            // one set to an empty string.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~SavedLocaleVariables() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                // The 1 asks setenv to overwrite; with 0 the value left by the test would stay.
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }

  private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(LanguageFromEnvironment, TakesTheFirstVariableThatIsSet) {
    // Has to be made before the first setenv below, since it records the values it finds at that
    // moment.
    SavedLocaleVariables restore;
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* code;
    };
    // The order is LC_ALL, LC_MESSAGES, LANG. An empty variable is passed over like an unset one:
    // with LC_ALL empty, "fr_FR" decides and the code is fr.
    const Case cases[] = {
        {"de_DE.UTF-8", "fr_FR", "es_ES", "de"}, {"", "fr_FR", "es_ES", "fr"},
        {nullptr, nullptr, "es_ES.UTF-8", "es"}, {nullptr, nullptr, "C", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        const std::pair<const char*, const char*> variables[] = {
            {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
        // Variables without a value are removed, not left alone, so neither the previous case nor
        // the real environment shows through.
        for (const auto& [name, value] : variables) {
            if (value) {
                setenv(name, value, 1);
            } else {
                unsetenv(name);
            }
        }
        EXPECT_EQ(LanguageFromEnvironment(), c.code)
            << (c.all ? c.all : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST(ParseOptions, ReadsEveryOption) {
    // A lone "-" must pass as the value of --script and not be taken for an option. The seed is
    // the largest that fits in 32 bits.
    Result<LaunchOptions> parsed = ParseOptions(
        {"--headless", "--script", "-", "--data-dir", "/tmp/d", "--assets", "a", "--pack", "my pack",
         "--lang", "fr_FR.UTF-8", "--seed", "4294967295", "--debug", "--ads-fail-rate", "0.25"});
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    EXPECT_TRUE(parsed->headless);
    EXPECT_EQ(parsed->script, "-");
    EXPECT_EQ(parsed->dataDir, "/tmp/d");
    EXPECT_EQ(parsed->assets, "a");
    EXPECT_EQ(parsed->pack, "my pack");
    // The locale is cut down to its language code while parsing, so later code sees "fr" and not
    // the full name.
    EXPECT_EQ(parsed->language, "fr");
    EXPECT_TRUE(parsed->languageGiven);
    EXPECT_EQ(parsed->seed, 4294967295u);
    EXPECT_TRUE(parsed->debug);
    // 0.25 is exact in binary, so comparing for equality is sound here.
    EXPECT_EQ(parsed->adsFailRate, 0.25);

    Result<LaunchOptions> joined = ParseOptions({"--seed=7", "--data-dir", "a", "--data-dir", "b"});
    ASSERT_TRUE(joined.ok()) << joined.error().message;
    EXPECT_EQ(joined->seed, 7u);
    EXPECT_EQ(joined->dataDir, "b");  // the last given is kept

    // An empty line is valid and yields the defaults. languageGiven stays false, which lets a
    // caller tell a chosen language from an absent one.
    Result<LaunchOptions> plain = ParseOptions({});
    ASSERT_TRUE(plain.ok());
    EXPECT_FALSE(plain->headless);
    EXPECT_EQ(plain->seed, 1u);
    EXPECT_FALSE(plain->languageGiven);
    EXPECT_EQ(plain->adsFailRate, 0);
    EXPECT_EQ(plain->pack, "");
}

TEST(ParseOptions, RefusesWhatItCannotUse) {
    // The seed cases carry --headless and --script so that the seed is their only mistake.
    // 4294967296 is one above the largest value, and "-1" is taken as a value despite its dash.
    // "nan" needs care because its comparisons are false, so a test for below 0 or above 1 would
    // let it through.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--headless", "--script", ""}, "--script needs a value"},
        {{"--headless"}, "--headless needs --script FILE (or - for standard input)"},
        {{"--script", "s.txt"}, "--script needs --headless"},
        {{"--headless", "--script", "s", "--seed", "-1"},
         "--seed needs a whole number from 0 to 4294967295, got '-1'"},
        {{"--headless", "--script", "s", "--seed", "4294967296"},
         "--seed needs a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--headless", "--script", "s", "--seed", "12x"},
         "--seed needs a whole number from 0 to 4294967295, got '12x'"},
        {{"--ads-fail-rate", "1.5"}, "--ads-fail-rate needs a number from 0 to 1, got '1.5'"},
        {{"--ads-fail-rate", "-0.1"}, "--ads-fail-rate needs a number from 0 to 1, got '-0.1'"},
        {{"--ads-fail-rate", "nan"}, "--ads-fail-rate needs a number from 0 to 1, got 'nan'"},
        {{"--ads-fail-rate", "half"}, "--ads-fail-rate needs a number from 0 to 1, got 'half'"},
        {{"--seed="}, "--seed needs a value"},
        {{"--lang"}, "--lang needs a value"},
        {{"--pack", ""}, "--pack needs a value"},
        {{"extra"}, "unknown option 'extra' (see --help)"},
        {{"--help", "--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
    };
    for (const auto& [arguments, message] : cases) {
        Result<LaunchOptions> parsed = ParseOptions(arguments);
        ASSERT_FALSE(parsed.ok()) << message;
        EXPECT_EQ(parsed.error().message, message);
    }
}

TEST(ParseOptions, HelpAndVersionAskNothingElse) {
    // The fields are the arguments, then the expected help and version. "--headless" without a
    // script is an error in the test above, so a request for help has to be settled before options
    // are checked against each other.
    const std::tuple<std::vector<std::string>, bool, bool> cases[] = {
        {{"--help"}, true, false},
        {{"-h"}, true, false},
        {{"--version"}, false, true},
        // The help is all a player asking for it gets, whatever else the line holds.
        {{"--headless", "--help"}, true, false},
    };
    for (const auto& [arguments, help, version] : cases) {
        Result<LaunchOptions> parsed = ParseOptions(arguments);
        ASSERT_TRUE(parsed.ok()) << parsed.error().message;
        EXPECT_EQ(parsed->help, help) << arguments.front();
        EXPECT_EQ(parsed->version, version) << arguments.front();
    }
}

}  // namespace
}  // namespace quorp
