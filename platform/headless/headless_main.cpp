#include "platform/headless/headless_main.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <system_error>
#include <utility>

#include "core/locale.h"
#include "platform/headless/script_driver.h"
#include "platform/host/folder_lock.h"
#include "platform/host/played_pack.h"
#include "services/file_services.h"

namespace quorp {
namespace fs = std::filesystem;

namespace {

// A folder made for this run alone, removed when the run ends.
class TemporaryFolder {
  public:
    static Result<TemporaryFolder> Make() {
        std::string pattern = (fs::temp_directory_path() / "quorp-run-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return Fail("cannot make a temporary data folder from " + pattern + ": " +
                        std::generic_category().message(errno));
        }
        return TemporaryFolder(pattern);
    }
    TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
    TemporaryFolder& operator=(TemporaryFolder&&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    explicit TemporaryFolder(fs::path path) : path_(std::move(path)) {}
    fs::path path_;
};

}  // namespace

int RunHeadless(const LaunchOptions& options, const fs::path& assets, const AppDefinition& app,
                std::ostream& out, std::ostream& err, std::function<Status()> assetsChecked) {
    std::ifstream file;
    if (options.script != "-") {
        // A named script is a plain file: a folder reads as empty, a device or a pipe may never end
        // (standard input, "-", is the way to pipe one in).
        std::error_code error;
        if (!fs::is_regular_file(options.script, error)) {
            err << "quorp: the script " << options.script
                << (fs::exists(options.script, error) ? " is not a plain file (pass - to read standard input)"
                                                      : " does not exist")
                << '\n';
            return 1;
        }
        file.open(options.script);
        if (!file) {
            err << "quorp: cannot read the script " << options.script << '\n';
            return 1;
        }
    }
    std::istream& script = options.script == "-" ? std::cin : file;

    // A pack of the player's own is judged before anything is made for it: a missing or broken one
    // leaves no folder behind. The assets' own pack is judged beside the first boot (RunScript).
    if (!options.pack.empty() && assetsChecked) {
        if (Status checked = std::exchange(assetsChecked, nullptr)(); !checked) {
            err << checked.error().message << '\n';
            return 1;
        }
    }
    std::optional<TemporaryFolder> temporary;
    fs::path dataFolder = options.dataDir;
    if (dataFolder.empty()) {
        Result<TemporaryFolder> made = TemporaryFolder::Make();
        if (!made) {
            err << "quorp: " << made.error().message << '\n';
            return 1;
        }
        temporary.emplace(std::move(made).value());
        dataFolder = temporary->path();
    }
    if (Status prepared = FileDataFolder(dataFolder).Prepare(); !prepared) {
        err << "quorp: " << prepared.error().message << '\n';
        return 1;
    }
    // Held for the whole run: `restart` and `crash` boot again in this process, on the same folder.
    Result<std::optional<FolderLock>> lock = FolderLock::Take(dataFolder);
    if (!lock) {
        err << "quorp: " << lock.error().message << '\n';
        return 1;
    }
    if (!*lock) {
        err << "quorp: another Quorp game runs with the data folder " << dataFolder.string()
            << "; end it first, or pass another --data-dir\n";
        return 2;
    }

    // Held by the lock of the whole data folder, in which it lies.
    const fs::path progressFolder = ProgressFolder(dataFolder, options.pack);
    if (Status prepared = FileDataFolder(progressFolder).Prepare(); !prepared) {
        err << "quorp: " << prepared.error().message << '\n';
        return 1;
    }

    HeadlessSettings settings;
    settings.assets = assets;
    settings.dataFolder = progressFolder;
    settings.pack = options.pack;
    settings.language = options.languageGiven ? options.language : LanguageFromEnvironment();
    settings.seed = options.seed;
    settings.debug = options.debug;
    return RunScript(script, out, err, app, settings, std::move(assetsChecked));
}

}  // namespace quorp
