// Kills the real headless game with SIGKILL at random moments while a script keeps it writing the
// save and the preferences, then checks the data folder after each kill: the save loads and holds
// the state before or after the interrupted step, with the stars its solved levels and the hints
// bought come to; the preferences likewise; and at most one temporary file is there (the one the
// interrupted write left, which the next start clears). Besides kills anywhere in the script, some
// fall within one step picked at random, so that the short steps (a win's flying stars, a hint's
// counting header) get their share.
//
//   kill_harness --game QUORP --assets DIR --script FILE [--kills N] [--jobs J] [--seed S]
//                [--work DIR]
#include <sys/statfs.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/command_line.h"
#include "file_states.h"
#include "game/model/game.h"
#include "game/save/save_file_check.h"
#include "game_process.h"
#include "reference_run.h"
#include "star_ledger.h"

namespace fs = std::filesystem;
using namespace quorp;
using SteadyClock = std::chrono::steady_clock;

namespace {

struct Options {
    std::string game, assets, script, work;
    int kills = 1000;
    int jobs = 2;
    unsigned seed = 1;
};

void DescribeOptions(CLI::App& app, Options& options) {
    quorp::UseQuorpLook(app,
                        "usage: kill_harness --game QUORP --assets DIR --script FILE [--kills N] [--jobs J]\n"
                        "                    [--seed S] [--work DIR]\n");
    app.add_option("--game", options.game, "the game to kill")->type_name("QUORP")->required();
    app.add_option("--assets", options.assets, "its assets folder")->type_name("DIR")->required();
    app.add_option("--script", options.script, "the headless script it plays")->type_name("FILE")->required();
    app.add_option("--kills", options.kills, "kills in all (default 1000)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    app.add_option("--jobs", options.jobs, "games killed at once (default 2)")
        ->type_name("J")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "the seed of the kill times (default 1)")->type_name("S");
    app.add_option("--work", options.work, "where the data folders go (default the temporary folder)")
        ->type_name("DIR");
}

std::string FileSystemName(const fs::path& folder) {
    struct statfs info;
    if (::statfs(folder.c_str(), &info) != 0) return "unknown";
    switch (static_cast<unsigned long>(info.f_type)) {
        case 0xEF53:
            return "ext4";
        case 0x01021994:
            return "tmpfs (not a real file system)";
        case 0x9123683E:
            return "btrfs";
        case 0x58465342:
            return "xfs";
        case 0x794C7630:
            return "overlayfs";
        default:
            return "type " + std::to_string(info.f_type);
    }
}

// The headless game in English with seed 1 on `dataDir`, without its script options.
std::vector<std::string> GameCommand(const Options& options, const fs::path& dataDir) {
    return {options.game, "--headless", "--assets", options.assets, "--lang",
            "en",         "--seed",     "1",        "--data-dir",   dataDir.string()};
}

struct Counts {
    std::atomic<int> kills{0}, endedFirst{0}, loadable{0}, saveOld{0}, saveNew{0}, noSaveYet{0}, inOneStep{0};
    std::atomic<int> prefsOld{0}, prefsNew{0}, noPrefsYet{0}, temporariesLeft{0}, violations{0};
};

// Where `state` stands among a step's states: 0 the old one, above 0 one written on the way, -1 none.
int PlaceOf(const std::vector<FileBytes>& states, const FileBytes& state) {
    // The first match wins, and a missing file is a state like the others. If a file went from A
    // to B and back to A, reading A gives 0, so it counts as the old state.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i] == state) return static_cast<int>(i);
    }
    return -1;
}

// What the harness knows of the uncut run: when its first dump came, when each dump came (from the
// start), and how long it took in all.
struct Timing {
    SteadyClock::duration marker{}, whole{};
    std::vector<SteadyClock::duration> dumps;
};

// What every save must hold besides its bytes: the stars of its solved levels and hints.
struct StarCheck {
    const StarLedger& ledger;
    const Rules& tuning;
    int startStars = 0;
};

class KillRunner {
  public:
    KillRunner(const Options& options, const Reference& reference, std::int32_t gameVersion,
               const Timing& timing, const StarCheck& stars)
        : options_(options),
          reference_(reference),
          gameVersion_(gameVersion),
          timing_(timing),
          stars_(stars) {}

    void Work(const fs::path& folder) {
        std::vector<std::string> argv = GameCommand(options_, folder);
        argv.insert(argv.end(), {"--script", options_.script});
        // next_ gives each attempt its own number across threads. Runs that ended before their
        // kill do not count, so attempts can outnumber kills. The total can also pass the wanted
        // one: at 999 of 1000, two workers can both start a run and end at 1001.
        for (int attempt = next_++; counts.kills < options_.kills; attempt = next_++) {
            // The random draws depend on the seed and the attempt number, not on which worker
            // takes the attempt: seed 1 and attempt 5 give 1000008, while seed 2 begins at
            // 2000006.
            std::mt19937_64 chance(options_.seed * 1'000'003ull + static_cast<unsigned>(attempt));
            // Temporaries of the last kill stay, so this start has to clear them; if it didn't,
            // Check could find more than one.
            RemoveGameFiles(folder);
            KillOnce(argv, folder, chance);
        }
    }

    Counts counts;

  private:
    void KillOnce(const std::vector<std::string>& argv, const fs::path& folder, std::mt19937_64& chance) {
        // One kill in eight comes during the start (the first save and preferences), three within
        // one step of the script, the others anywhere while the script runs.
        const unsigned kind = static_cast<unsigned>(chance() % 8);
        const bool duringStart = kind == 0;
        const bool inOneStep = kind >= 5 && !timing_.dumps.empty();
        const SteadyClock::duration marker = timing_.marker, whole = timing_.whole;
        // The step after dump `step` (1 is the first dump), timed from that dump.
        const std::size_t step = inOneStep ? 1 + chance() % timing_.dumps.size() : 0;
        SteadyClock::duration span = duringStart ? marker + (whole - marker) / 10 : (whole - marker) * 9 / 10;
        if (inOneStep) {
            const SteadyClock::duration from = timing_.dumps[step - 1];
            span = (step < timing_.dumps.size() ? timing_.dumps[step] : whole) - from;
        }
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(span);
        const auto delay = std::chrono::microseconds(chance() % std::max<std::int64_t>(1, micros.count()));
        Result<GameProcess> started = GameProcess::Start(argv, false, true);
        if (!started) return Violation(started.error().message);
        GameProcess& game = *started;
        auto from = SteadyClock::now();
        const int dumpsBefore = inOneStep ? static_cast<int>(step) : duringStart ? 0 : 1;
        bool ended = false;
        while (!ended && game.dumpsRead() < dumpsBefore)
            ended = game.ReadUntil(SteadyClock::now() + std::chrono::milliseconds(1));
        if (!duringStart) from = SteadyClock::now();
        game.ReadUntil(from + delay);
        game.Kill();
        game.ReadUntil(SteadyClock::now() + std::chrono::seconds(30));
        const int status = game.Wait();
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            ++counts.endedFirst;
            return;
        }
        ++counts.kills;
        if (inOneStep) ++counts.inOneStep;
        Check(folder, game.dumpsRead());
    }

    void Check(const fs::path& folder, int dumps) {
        if (dumps >= static_cast<int>(reference_.steps.size()))
            return Violation("more dumps than the reference run made");
        const StepStates& step = reference_.steps[static_cast<std::size_t>(dumps)];
        const FileStates now = ReadFileStates(folder);
        const int save = PlaceOf(step.saves, now.save);
        const int prefs = PlaceOf(step.prefs, now.prefs);
        const std::string where = " after dump " + std::to_string(dumps);
        if (now.save) {
            const std::string path = (folder / kSaveFile).string();
            if (Result<DataGame> record = UsableSave(path, now.save, gameVersion_)) {
                ++counts.loadable;
                const std::vector<int>& prices = stars_.ledger.prices.at(static_cast<std::size_t>(dumps));
                if (auto wrong = CheckStars(*record, stars_.startStars, prices, stars_.tuning))
                    Violation(*wrong + where);
            } else {
                Violation("the save does not load" + where);
            }
        } else {
            ++counts.noSaveYet;
        }
        if (save < 0) Violation("the save holds neither the state before nor after the step" + where);
        if (save == 0 && now.save) ++counts.saveOld;
        if (save > 0 && now.save) ++counts.saveNew;
        if (prefs < 0) Violation("the preferences hold neither the state before nor after the step" + where);
        if (prefs >= 0 && !now.prefs) ++counts.noPrefsYet;
        if (prefs == 0 && now.prefs) ++counts.prefsOld;
        if (prefs > 0 && now.prefs) ++counts.prefsNew;
        const FolderListing listing = ListFolder(folder);
        if (listing.temporaries > 0) ++counts.temporariesLeft;
        if (listing.temporaries > 1)
            Violation(std::to_string(listing.temporaries) + " temporary files in the folder" + where);
        for (const std::string& name : listing.others) Violation("a file the game does not own: " + name);
    }

    void Violation(const std::string& what) {
        const std::lock_guard lock(printing_);
        // Violations past the 20th are counted but not printed. The lock keeps the lines of
        // different workers apart.
        if (++counts.violations <= 20) std::cerr << "violation: " << what << "\n";
    }

    const Options& options_;
    const Reference& reference_;
    std::int32_t gameVersion_;
    const Timing& timing_;
    const StarCheck& stars_;
    std::atomic<int> next_{0};
    std::mutex printing_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("", "kill_harness");
    DescribeOptions(app, options);
    if (std::optional<int> ended = quorp::ReadToolCommandLine(app, argc, argv)) return *ended;
    const fs::path parent = options.work.empty() ? fs::temp_directory_path() : fs::path(options.work);
    fs::create_directories(parent);
    std::string pattern = (parent / "quorp-kills-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::cerr << "kill_harness: cannot make a folder in " << parent << "\n";
        return 1;
    }
    const fs::path work = pattern;
    std::cout << "data folders under " << work.string() << " (" << FileSystemName(work) << ")\n";

    Result<std::vector<std::string>> script = ReadScript(options.script);
    if (!script) {
        std::cerr << "kill_harness: " << script.error().message << "\n";
        return 1;
    }
    Result<Reference> reference =
        RunReference(GameCommand(options, work / "reference"), *script, work / "reference");
    if (!reference) {
        std::cerr << "kill_harness: " << reference.error().message << "\n";
        return 1;
    }
    Result<DataGame> last = DecodeSaveBytes("reference", reference->steps.back().saves.back());
    if (!last) {
        std::cerr << "kill_harness: the reference run's save: " << last.error().message << "\n";
        return 1;
    }

    // The stars of every state the reference run saved, by the script's hints and the reward table.
    const Rules tuning;
    const StarLedger ledger = LedgerOfScript(*script, tuning);
    std::optional<DataGame> first;
    int wrongStars = 0;
    for (std::size_t k = 0; k < reference->steps.size(); ++k) {
        for (const FileBytes& save : reference->steps[k].saves) {
            if (!save) continue;
            Result<DataGame> record = DecodeSaveBytes("reference", save);
            if (!record) continue;        // the last check above reads the one that matters
            if (!first) first = *record;  // the first start's save: its stars are the start's
            if (auto wrong = CheckStars(*record, first->GlobalStars, ledger.prices.at(k), tuning)) {
                std::cerr << "kill_harness: the reference run, after dump " << k << ": " << *wrong << "\n";
                ++wrongStars;
            }
        }
    }
    if (wrongStars > 0) return 1;
    const StarCheck stars{ledger, tuning, first ? first->GlobalStars : 0};

    // An uncut run times the script and its dumps: the kills fall within it.
    std::vector<std::string> timed = GameCommand(options, work / "timing");
    timed.insert(timed.end(), {"--script", options.script});
    const auto begin = SteadyClock::now();
    Result<GameProcess> run = GameProcess::Start(timed, false, true);
    if (!run) {
        std::cerr << "kill_harness: " << run.error().message << "\n";
        return 1;
    }
    Timing timing;
    const auto giveUp = begin + std::chrono::seconds(120);
    for (bool ended = false; !ended && SteadyClock::now() < giveUp;) {
        ended = run->ReadUntil(SteadyClock::now() + std::chrono::milliseconds(1));
        while (static_cast<int>(timing.dumps.size()) < run->dumpsRead())
            timing.dumps.push_back(SteadyClock::now() - begin);
    }
    run->Wait();
    timing.whole = SteadyClock::now() - begin;
    if (timing.dumps.empty()) {
        std::cerr << "kill_harness: the uncut run made no dump\n";
        return 1;
    }
    timing.marker = timing.dumps.front();

    int saveSteps = 0;
    for (const StepStates& step : reference->steps) saveSteps += step.saves.size() > 1 ? 1 : 0;
    std::cout << "script: " << reference->steps.size() - 1 << " dumps, " << saveSteps
              << " steps that write the save; an uncut run takes "
              << std::chrono::duration_cast<std::chrono::milliseconds>(timing.whole).count()
              << " ms, the first dump at "
              << std::chrono::duration_cast<std::chrono::milliseconds>(timing.marker).count() << " ms\n";

    KillRunner runner(options, *reference, last->GameVersion, timing, stars);
    std::vector<std::thread> workers;
    for (int j = 0; j < options.jobs; ++j) {
        const fs::path folder = work / ("kills-" + std::to_string(j));
        fs::create_directories(folder);
        workers.emplace_back([&runner, folder] { runner.Work(folder); });
    }
    for (std::thread& worker : workers) worker.join();

    const Counts& c = runner.counts;
    std::cout << "kills: " << c.kills << ", " << c.inOneStep << " of them within one step (and "
              << c.endedFirst << " runs that ended before their kill)\n"
              << "saves: " << c.loadable << " loadable, " << c.saveOld << " old state, " << c.saveNew
              << " new state, " << c.noSaveYet << " kills before the first save\n"
              << "preferences: " << c.prefsOld << " old state, " << c.prefsNew << " new state, "
              << c.noPrefsYet << " kills before the first write\n"
              << "temporary files: " << c.temporariesLeft << " kills left one for the next start to clear\n"
              << "violations: " << c.violations << "\n";
    std::error_code ignored;
    if (c.violations == 0) fs::remove_all(work, ignored);
    return c.violations == 0 ? 0 : 1;
}
