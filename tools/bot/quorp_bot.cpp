// quorp-bot [--seed N] [--steps N] [--lang CODE|all] [--assets DIR]
// Plays the whole game on the headless backend and checks it after every step; exits 1 on a
// violation with what reproduces it.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string_view>

#include "core/command_line.h"
#include "game/model/special_characters.h"
#include "tools/bot/bot_player.h"

namespace {

// Shown above each parsing error's full help and handed to UseQuorpLook before the options are
// registered.
constexpr const char* kUsage =
    "usage: quorp-bot [--seed N] [--steps N] [--lang CODE|all] [--assets DIR]\n"
    "  plays the game's every mode in each language with moves drawn at random, checking the board,\n"
    "  the stars, the save on disk and the screens after every step\n";

// Takes the text only if all of it is one number that fits T. from_chars stops at the first
// character it can't use, so "12x" ends at the x and the end check refuses it; leading spaces and
// a plus sign are refused too, as is a minus sign for an unsigned T. After "12x" out already holds
// 12, so its value counts only when the result is true.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Prints one row for each language, then the totals. kModes must keep the order of the mode index
// in LanguageReport's arrays, as the column m is read from all three of them.
void PrintReport(const quorp::BotReport& report, std::uint32_t seed) {
    static constexpr const char* kModes[] = {"easy", "medium", "hard", "special"};
    std::printf("%-4s %8s", "lang", "steps");
    for (const char* mode : kModes) std::printf(" %15s", mode);
    std::printf("  finished\n");
    int levels = 0;
    for (const quorp::LanguageReport& language : report.languages) {
        std::printf("%-4s %8lld", language.language.c_str(), static_cast<long long>(language.steps));
        for (int m = 0; m < 4; ++m) {
            std::printf(" %5d (%4d/%3d)", language.levelsWon[m], language.reached[m],
                        language.levelsInMode[m]);
            // Wins include replays after a crash, so this sum can exceed the number of different
            // levels solved.
            levels += language.levelsWon[m];
        }
        std::printf("  %s\n", language.finished ? "yes" : "no");
    }
    std::printf("per mode: levels won (levels solved at most / levels of the mode)\n");
    std::printf("seed %u: %d levels won, %lld steps, %lld restarts, %lld crashes, %d violations\n", seed,
                levels, static_cast<long long>(report.steps), static_cast<long long>(report.restarts),
                static_cast<long long>(report.crashes), report.violation ? 1 : 0);
}

}  // namespace

// Exits with 0 when the run has no violation, 1 when it has one and 2 when an option's value is
// refused; ReadToolCommandLine can end the run earlier with its own code.
int main(int argc, char** argv) {
    quorp::BotOptions options;
    options.assets = "build/assets";
    // Seed and steps stay text until ParseNumber has read them, so an error message can quote
    // exactly what was typed.
    std::string seed, steps, language = "all";
    CLI::App app("", "quorp-bot");
    quorp::UseQuorpLook(app, kUsage);
    app.add_option("--seed", seed, "the moves' and the game's seed (default 1)")->type_name("N");
    app.add_option("--steps", steps, "steps in all, shared out between the languages (default 2000)")
        ->type_name("N");
    app.add_option("--lang", language, "fr, en, de, es, it, pt or all (default all)")->type_name("CODE");
    app.add_option("--assets", options.assets, "the assets folder (default build/assets)")->type_name("DIR");
    if (std::optional<int> ended = quorp::ReadToolCommandLine(app, argc, argv)) return *ended;
    // Building this array does the parsing and fills options. An option that was not given counts
    // as good and keeps the default from BotOptions; a seed of 0 passes, while steps must be above
    // 0.
    const std::pair<const char*, bool> numbers[] = {
        {"--seed", app.count("--seed") == 0 || ParseNumber(seed, options.seed)},
        {"--steps", app.count("--steps") == 0 || (ParseNumber(steps, options.steps) && options.steps > 0)},
    };
    for (const auto& [name, good] : numbers) {
        if (!good) {
            const std::string& given = std::string_view(name) == "--seed" ? seed : steps;
            std::fprintf(stderr, "quorp-bot: %s takes a number, got '%s'\n%s", name, given.c_str(),
                         app.help().c_str());
            return 2;
        }
    }
    // The match is exact, so "FR" selects nothing. An unknown code leaves the list empty, which
    // the check below turns into exit code 2.
    for (std::string_view code : quorp::kLanguageCodes) {
        if (language == "all" || language == code) options.languages.emplace_back(code);
    }
    if (options.languages.empty()) {
        std::fprintf(stderr, "quorp-bot: unknown language '%s'\n%s", language.c_str(), app.help().c_str());
        return 2;
    }
    const quorp::BotReport report = quorp::PlayWholeGame(options);
    PrintReport(report, options.seed);
    if (const auto& violation = report.violation) {
        // The command repeats the requested steps and language argument, not the violation's own
        // step and language. Steps are shared out between the languages, so swapping "all" for one
        // language would change that language's share.
        std::printf(
            "VIOLATION at step %lld (seed %u, language %s): %s\n  move: %s\n  reproduce: quorp-bot --seed %u "
            "--steps %lld --lang %s\n  last dump: %s\n",
            static_cast<long long>(violation->step), options.seed, violation->language.c_str(),
            violation->message.c_str(), violation->move.c_str(), options.seed,
            static_cast<long long>(options.steps), language.c_str(), violation->dump.c_str());
        return 1;
    }
    return 0;
}
