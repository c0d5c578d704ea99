// Kills the real headless game with SIGKILL at random moments while a script keeps it writing the
// save and the preferences, then checks the data folder after each kill: the save loads and holds
// the state before or after the interrupted step, the preferences likewise, and at most one
// temporary file is there (the one the interrupted write left, which the next start clears).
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
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "file_states.h"
#include "game_process.h"
#include "reference_run.h"
#include "save/save_file_check.h"

namespace fs = std::filesystem;
using namespace quorp;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    std::string game, assets, script, work;
    int kills = 1000;
    int jobs = 2;
    unsigned seed = 1;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    // Flags come in pairs with their value, so a lone last flag fails. Text that is not a number
    // becomes 0, which the final test refuses for --kills and --jobs.
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (flag == "--game")
            options.game = value;
        else if (flag == "--assets")
            options.assets = value;
        else if (flag == "--script")
            options.script = value;
        else if (flag == "--work")
            options.work = value;
        else if (flag == "--kills")
            options.kills = std::atoi(value.c_str());
        else if (flag == "--jobs")
            options.jobs = std::atoi(value.c_str());
        else if (flag == "--seed")
            options.seed = static_cast<unsigned>(std::atol(value.c_str()));
        else
            return false;
    }
    return !options.game.empty() && !options.assets.empty() && !options.script.empty() && options.kills > 0 &&
           options.jobs > 0;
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

// The workers add to these at once, hence the atomics. A run ended by SIGKILL counts under kills
// and one that ended by itself under endedFirst. One kill can add several violations.
struct Counts {
    std::atomic<int> kills{0}, endedFirst{0}, loadable{0}, saveOld{0}, saveNew{0}, noSaveYet{0};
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

// Shares the kills among threads that each call Work with a folder of their own. Work hands out
// attempts, KillOnce runs one game and kills it, and Check compares the folder with the reference
// step that the number of dumps points to. The options and the reference are held by reference, so
// they must outlive the runner.
class KillRunner {
  public:
    KillRunner(const Options& options, const Reference& reference, std::int32_t gameVersion,
               Clock::duration marker, Clock::duration whole)
        : options_(options),
          reference_(reference),
          gameVersion_(gameVersion),
          marker_(marker),
          whole_(whole) {}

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
        // One kill in eight comes during the start (the first save and preferences), the others
        // while the script runs.
        const bool duringStart = chance() % 8 == 0;
        // With the first dump at 200 ms and the end at 1200 ms, a kill during the start falls up
        // to 300 ms after the spawn, and another up to 900 ms after the first dump is seen.
        // Leaving out the last tenth makes fewer runs end before their kill.
        const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
            duringStart ? marker_ + (whole_ - marker_) / 10 : (whole_ - marker_) * 9 / 10);
        const auto delay = std::chrono::microseconds(chance() % std::max<std::int64_t>(1, span.count()));
        Result<GameProcess> started = GameProcess::Start(argv, false, true);
        if (!started) return Violation(started.error().message);
        GameProcess& game = *started;
        auto from = Clock::now();
        if (!duringStart) {
            // ReadUntil does not return when a dump arrives, so the count is looked at between
            // slices of a millisecond, which puts from close to the dump. If the game ends first,
            // ReadUntil gives true and the loop stops too.
            while (game.dumpsRead() == 0 && !game.ReadUntil(Clock::now() + std::chrono::milliseconds(1))) {
            }
            from = Clock::now();
        }
        // Reading instead of sleeping keeps the pipe from filling up, which would block the game
        // in a write to its output.
        game.ReadUntil(from + delay);
        game.Kill();
        // Bytes the game wrote before it died are still in the pipe. Without this read dumpsRead
        // could be too low and Check would compare with too early a step.
        game.ReadUntil(Clock::now() + std::chrono::seconds(30));
        const int status = game.Wait();
        // A game that had already exited keeps its own exit status, and the late signal changes
        // nothing; such a run tells nothing about an interrupted write.
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            ++counts.endedFirst;
            return;
        }
        ++counts.kills;
        Check(folder, game.dumpsRead());
    }

    void Check(const fs::path& folder, int dumps) {
        // A script with 3 dumps has steps 0 to 3. After 0 dumps the game is in step 0, after 3 in
        // the last, and a 4th has no step to compare with.
        if (dumps >= static_cast<int>(reference_.steps.size()))
            return Violation("more dumps than the reference run made");
        const StepStates& step = reference_.steps[static_cast<std::size_t>(dumps)];
        const FileStates now = ReadFileStates(folder);
        const int save = PlaceOf(step.saves, now.save);
        const int prefs = PlaceOf(step.prefs, now.prefs);
        const std::string where = " after dump " + std::to_string(dumps);
        // Loading and matching are separate tests, so one bad save can give two violations. A
        // missing save is accepted just when the step lists a missing file among its states.
        if (now.save) {
            const std::string path = (folder / kSaveFile).string();
            if (UsableSave(path, now.save, gameVersion_))
                ++counts.loadable;
            else
                Violation("the save does not load" + where);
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
    Clock::duration marker_, whole_;
    std::atomic<int> next_{0};
    std::mutex printing_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: kill_harness --game QUORP --assets DIR --script FILE [--kills N] [--jobs J]\n"
                     "                    [--seed S] [--work DIR]\n";
        return 2;
    }
    const fs::path parent = options.work.empty() ? fs::temp_directory_path() : fs::path(options.work);
    fs::create_directories(parent);
    std::string pattern = (parent / "quorp-kills-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so pattern then holds the name of a new,
    // empty folder.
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
    // There is at least one step, and each step's saves start with an entry, so back() is valid.
    // The decoded save supplies the version that UsableSave gets for each kill.
    Result<DataGame> last = DecodeSaveBytes("reference", reference->steps.back().saves.back());
    if (!last) {
        std::cerr << "kill_harness: the reference run's save: " << last.error().message << "\n";
        return 1;
    }

    // An uncut run times the script: the kills fall within it.
    std::vector<std::string> timed = GameCommand(options, work / "timing");
    timed.insert(timed.end(), {"--script", options.script});
    const auto begin = Clock::now();
    Result<GameProcess> run = GameProcess::Start(timed, false, true);
    if (!run) {
        std::cerr << "kill_harness: " << run.error().message << "\n";
        return 1;
    }
    while (run->dumpsRead() == 0 && !run->ReadUntil(Clock::now() + std::chrono::milliseconds(1))) {
    }
    const auto marker = Clock::now() - begin;
    run->ReadUntil(Clock::now() + std::chrono::seconds(120));
    run->Wait();
    const auto whole = Clock::now() - begin;

    int saveSteps = 0;
    for (const StepStates& step : reference->steps) saveSteps += step.saves.size() > 1 ? 1 : 0;
    std::cout << "script: " << reference->steps.size() - 1 << " dumps, " << saveSteps
              << " steps that write the save; an uncut run takes "
              << std::chrono::duration_cast<std::chrono::milliseconds>(whole).count()
              << " ms, the first dump at "
              << std::chrono::duration_cast<std::chrono::milliseconds>(marker).count() << " ms\n";

    KillRunner runner(options, *reference, last->GameVersion, marker, whole);
    std::vector<std::thread> workers;
    for (int j = 0; j < options.jobs; ++j) {
        const fs::path folder = work / ("kills-" + std::to_string(j));
        // ListFolder throws when the folder is missing, and a kill can come before the game has
        // done anything.
        fs::create_directories(folder);
        // The folder is copied into the thread, as the loop's variable is gone after this round;
        // runner is shared and outlives the threads through the join below.
        workers.emplace_back([&runner, folder] { runner.Work(folder); });
    }
    for (std::thread& worker : workers) worker.join();

    const Counts& c = runner.counts;
    std::cout << "kills: " << c.kills << " (and " << c.endedFirst << " runs that ended before their kill)\n"
              << "saves: " << c.loadable << " loadable, " << c.saveOld << " old state, " << c.saveNew
              << " new state, " << c.noSaveYet << " kills before the first save\n"
              << "preferences: " << c.prefsOld << " old state, " << c.prefsNew << " new state, "
              << c.noPrefsYet << " kills before the first write\n"
              << "temporary files: " << c.temporariesLeft << " kills left one for the next start to clear\n"
              << "violations: " << c.violations << "\n";
    std::error_code ignored;
    // After a violation the folders stay on disk. A failed removal does not change the exit code.
    if (c.violations == 0) fs::remove_all(work, ignored);
    return c.violations == 0 ? 0 : 1;
}
