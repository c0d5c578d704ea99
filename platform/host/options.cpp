/*
 * Turns the command line into LaunchOptions in two passes. DescribeOptions binds flags straight to
 * the options and valued options to the strings of GivenValues; once the whole line has parsed,
 * ReadValues converts and checks those strings, and ParseOptions tests the rules that join two
 * options. UsageText describes the same options to a parser of its own, so the help lists what the
 * parser accepts.
 */
#include "platform/host/options.h"

#include <charconv>

#include "core/command_line.h"
#include "core/locale.h"

namespace quorp {
namespace {

// The values as given; what they mean is read once the whole line has parsed.
struct GivenValues {
    std::string script, dataDir, assets, pack, language, seed, adsFailRate;
};

// The parser keeps references to options and given and writes through them while parsing, so both
// must outlive app; the callers declare them before it.
void DescribeOptions(CLI::App& app, const std::string& program, LaunchOptions& options, GivenValues& given) {
    UseQuorpLook(app, "usage: " + program + " [options]\n");
    app.add_flag("--headless", options.headless, "run without a window, driven by a script");
    app.add_option("--script", given.script, "the script to run (- reads standard input)")
        ->type_name("FILE|-");
    app.add_option("--data-dir", given.dataDir, "where progress and preferences are kept")->type_name("DIR");
    app.add_option("--assets", given.assets,
                   "the assets folder (default: ../share/quorp/assets from the executable, else assets "
                   "next to it)")
        ->type_name("DIR");
    app.add_option("--pack", given.pack,
                   "play the level pack in PACK instead of the game's own, its progress kept apart")
        ->type_name("PACK");
    app.add_option("--lang", given.language, "the system language (fr, en, de_DE.UTF-8...)")
        ->type_name("CODE|LOCALE");
    app.add_option("--seed", given.seed, "seed of the headless random numbers (default 1)")->type_name("N");
    app.add_flag("--debug", options.debug, "debug build settings");
    app.add_option("--ads-fail-rate", given.adsFailRate,
                   "the share of the desktop's ad loads that fail, 0 to 1 (default 0)")
        ->type_name("R");
    app.add_flag("--version", options.version, "the game's version");
}

// Whether `text` is all of a number of type T.
template <class T>
bool ReadNumber(const std::string& text, T& value) {
    // from_chars skips no leading spaces and stops at the first character that does not fit: "12x"
    // leaves end at the x and is refused, as is "-1" for the unsigned seed.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

Status ReadValues(const CLI::App& app, const GivenValues& given, LaunchOptions& options) {
    const std::pair<const char*, const std::string*> valued[] = {{"--script", &given.script},
                                                                 {"--data-dir", &given.dataDir},
                                                                 {"--assets", &given.assets},
                                                                 {"--pack", &given.pack},
                                                                 {"--lang", &given.language},
                                                                 {"--seed", &given.seed},
                                                                 {"--ads-fail-rate", &given.adsFailRate}};
    for (const auto& [name, value] : valued) {
        // The count tells an option given as an empty string from one left out. Without this test
        // --script "" would pass for no script at all.
        if (app.count(name) > 0 && value->empty()) return Fail(std::string(name) + " needs a value");
    }
    options.script = given.script;
    options.dataDir = given.dataDir;
    options.assets = given.assets;
    options.pack = given.pack;
    if (app.count("--lang") > 0) {
        options.language = LanguageCodeOf(given.language);
        options.languageGiven = true;
    }
    // The type of options.seed sets the range: 4294967296 does not fit 32 bits, so the read fails.
    if (app.count("--seed") > 0 && !ReadNumber(given.seed, options.seed))
        return Fail("--seed needs a whole number from 0 to 4294967295, got '" + given.seed + "'");
    if (app.count("--ads-fail-rate") > 0) {
        const bool read = ReadNumber(given.adsFailRate, options.adsFailRate);
        // Reading and range are tested apart, since 1.5 reads well and is still no share.
        const bool aShare = options.adsFailRate >= 0 && options.adsFailRate <= 1;  // false for NaN
        if (!read || !aShare)
            return Fail("--ads-fail-rate needs a number from 0 to 1, got '" + given.adsFailRate + "'");
    }
    return Ok{};
}

}  // namespace

Result<LaunchOptions> ParseOptions(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    GivenValues given;
    CLI::App app;
    DescribeOptions(app, "quorp", options, given);
    Result<CommandLineRead> read = ReadCommandLine(app, arguments);
    if (!read) return read.error();
    // Help comes before the checks below, so --help --headless without a script still shows the
    // usage; --version has to pass them.
    if (*read == CommandLineRead::HelpAsked) {
        options.help = true;
        return options;
    }
    if (Status values = ReadValues(app, given, options); !values) return values.error();
    // This test and the next together leave a script set exactly when the run is headless.
    if (!options.script.empty() && !options.headless) return Fail("--script needs --headless");
    if (options.headless && options.script.empty())
        return Fail("--headless needs --script FILE (or - for standard input)");
    return options;
}

std::string UsageText(const std::string& program) {
    LaunchOptions options;
    GivenValues given;
    CLI::App app;
    // The options and values are only targets for the bindings here; nothing is parsed into them.
    DescribeOptions(app, program, options, given);
    return app.help();
}

std::string VersionText(const std::string& program) {
    return program + " " + QUORP_VERSION + "\n";
}

}  // namespace quorp
