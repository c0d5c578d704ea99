#pragma once
// The bot: plays the real game on the headless backend with moves drawn at random, and checks the
// game after every step (tools/bot/bot_checks.h).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorp {

struct BotOptions {
    std::filesystem::path assets;
    std::uint32_t seed = 1;
    std::int64_t steps = 2000;           // shared out evenly between the languages
    std::vector<std::string> languages;  // two-letter codes
};

struct BotViolation {
    std::int64_t step = 0;  // counted over the whole run, from 1
    std::string language;
    std::string move;
    std::string message;
    std::string dump;  // the game's state after the step, as the driver's dump
};

struct LanguageReport {
    std::string language;
    std::array<int, 4> levelsWon{};  // wins, replays after a crash included
    std::array<int, 4> reached{};    // the highest number of solved levels seen
    std::array<int, 4> levelsInMode{};
    std::int64_t steps = 0;
    bool finished = false;  // every mode played to its end
};

struct BotReport {
    std::vector<LanguageReport> languages;
    std::int64_t steps = 0;
    std::int64_t restarts = 0;
    std::int64_t crashes = 0;
    std::optional<BotViolation> violation;
};

BotReport PlayWholeGame(const BotOptions& options);

}  // namespace quorp
