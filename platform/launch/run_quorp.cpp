/*
 * Takes a process from its arguments to a running app. RunQuorp parses the options, answers help
 * and version, settles the assets folder, then passes control to the desktop module or the
 * headless backend, whose result becomes the exit code. A bad command line returns 2 and a missing
 * assets folder 1.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/headless/headless_main.h"
#include "platform/host/assets_folder.h"
#include "platform/launch/desktop_module.h"
#include "platform/launch/run_quorp.h"

namespace quorp {
namespace fs = std::filesystem;

namespace {

// The folder of the running executable, where the assets and the desktop module are looked for.
fs::path ExecutableFolder(const char* argv0) {
    std::error_code error;
    // On Linux this link names the real executable even when it was started through PATH or a
    // symbolic link; argv[0] serves only when the link cannot be read.
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) self = fs::absolute(argv0 != nullptr ? argv0 : ".", error);
    return self.parent_path();
}

}  // namespace

int RunQuorp(int argc, char** argv, const AppDefinition& app) {
    // Taken before anything else, so that the time to the first frame includes parsing and
    // loading.
    const auto launched = std::chrono::steady_clock::now();
    const std::string program =
        argc > 0 && argv[0] != nullptr ? fs::path(argv[0]).filename().string() : "quorp";
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    Result<LaunchOptions> parsed = ParseOptions(arguments);
    if (!parsed) {
        std::cerr << program << ": " << parsed.error().message << '\n' << UsageText(program);
        return 2;
    }
    LaunchOptions options = std::move(parsed).value();
    if (options.help) {
        std::cout << UsageText(program);
        return 0;
    }
    if (options.version) {
        std::cout << VersionText(program);
        return 0;
    }

    const fs::path executableFolder = ExecutableFolder(argc > 0 ? argv[0] : nullptr);
    const fs::path assets =
        options.assets.empty() ? DefaultAssetsFolder(executableFolder) : fs::path(options.assets);
    std::error_code error;
    if (!fs::is_directory(assets, error)) {
        std::cerr << program << ": the assets folder " << fs::absolute(assets, error).string()
                  << " is missing. Run scripts/setup, then build (cmake --build build) to stage the assets, "
                     "or pass --assets DIR.\n";
        return 1;
    }
    // The asset check reads the folder from the options, so the default has to be written back
    // before they are passed on.
    options.assets = assets.string();
    // The desktop checks the assets itself, beside its own start.
    if (!options.headless) return RunDesktopModule(options, app, launched, executableFolder, program);
    // The check runs beside the first boot, which only reads the assets; the script waits for its
    // verdict before it goes on (RunScript).
    std::function<Status()> assetsChecked;
    if (app.checkAssets) {
        // std::async copies the options for the check's thread. The future sits behind a
        // shared_ptr because std::function needs a callable it can copy, and a future can only be
        // moved.
        auto verdict =
            std::make_shared<std::future<Status>>(std::async(std::launch::async, app.checkAssets, options));
        assetsChecked = [verdict, program]() -> Status {
            // Waits until the check ends. A future gives its result once, so assetsChecked may be
            // called only once.
            Status checked = verdict->get();
            if (!checked) return Fail(program + ": " + checked.error().message);
            return checked;
        };
    }
    return RunHeadless(options, assets, app, std::cout, std::cerr, std::move(assetsChecked));
}

}  // namespace quorp
