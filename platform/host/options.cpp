#include "platform/host/options.h"

#include <charconv>

#include "core/locale.h"

namespace quorp {

Result<LaunchOptions> ParseOptions(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> Result<std::string> {
            if (i + 1 >= arguments.size()) return Fail(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--debug") {
            options.debug = true;
        } else if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else if (option == "--script" || option == "--data-dir" || option == "--assets" ||
                   option == "--lang" || option == "--seed" || option == "--ads-fail-rate") {
            Result<std::string> given = value();
            if (!given) return given.error();
            if (given->empty()) return Fail(option + " needs a value");
            if (option == "--script") options.script = *given;
            if (option == "--data-dir") options.dataDir = *given;
            if (option == "--assets") options.assets = *given;
            if (option == "--lang") {
                options.language = LanguageCodeOf(*given);
                options.languageGiven = true;
            }
            if (option == "--seed") {
                const std::string& text = *given;
                auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
                if (error != std::errc() || end != text.data() + text.size()) {
                    return Fail("--seed needs a whole number from 0 to 4294967295, got '" + text + "'");
                }
            }
            if (option == "--ads-fail-rate") {
                const std::string& text = *given;
                auto [end, error] =
                    std::from_chars(text.data(), text.data() + text.size(), options.adsFailRate);
                const bool aShare = options.adsFailRate >= 0 && options.adsFailRate <= 1;  // false for NaN
                if (error != std::errc() || end != text.data() + text.size() || !aShare) {
                    return Fail("--ads-fail-rate needs a number from 0 to 1, got '" + text + "'");
                }
            }
        } else {
            return Fail("unknown option '" + option + "' (see --help)");
        }
    }
    if (!options.script.empty() && !options.headless) return Fail("--script needs --headless");
    if (options.headless && options.script.empty())
        return Fail("--headless needs --script FILE (or - for standard input)");
    return options;
}

std::string UsageText(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless           run without a window, driven by a script\n"
           "  --script FILE|-      the script to run (- reads standard input)\n"
           "  --data-dir DIR       where progress and preferences are kept\n"
           "  --assets DIR         the assets folder (default: ../share/quorp/assets from the executable,\n"
           "                       else assets next to it)\n"
           "  --lang CODE|LOCALE   the system language (fr, en, de_DE.UTF-8...)\n"
           "  --seed N             seed of the headless random numbers (default 1)\n"
           "  --debug              debug build settings\n"
           "  --ads-fail-rate R    the share of the desktop's ad loads that fail, 0 to 1 (default 0)\n"
           "  --version            the game's version\n"
           "  --help               this text\n";
}

std::string VersionText(const std::string& program) {
    return program + " " + QUORP_VERSION + "\n";
}

}  // namespace quorp
