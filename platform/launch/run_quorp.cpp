#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/desktop/desktop_runner.h"
#include "platform/headless/headless_main.h"
#include "platform/host/assets_folder.h"
#include "platform/launch/run_quorp.h"

namespace quorp {
namespace fs = std::filesystem;

namespace {

// The folder of the running executable, where the assets are looked for.
fs::path ExecutableFolder(const char* argv0) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) self = fs::absolute(argv0 != nullptr ? argv0 : ".", error);
    return self.parent_path();
}

// QUORP_QUIT_AFTER_FIRST_FRAME=1 ends a desktop run as soon as its first frame is drawn, and prints
// the time from `launched` to that frame: a measure of the start-up on its own.
DesktopRunExtras DesktopExtrasFromEnvironment(std::chrono::steady_clock::time_point launched) {
    DesktopRunExtras extras;
    const char* quit = std::getenv("QUORP_QUIT_AFTER_FIRST_FRAME");
    if (quit == nullptr || std::string_view(quit) != "1") return extras;
    extras.afterFrame = [launched](DesktopFrame&) {
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - launched;
        std::cerr << "quorp: first frame drawn " << took.count() << " s after the launch\n";
        return false;
    };
    return extras;
}

}  // namespace

int RunQuorp(int argc, char** argv, const AppDefinition& app) {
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

    const fs::path assets = options.assets.empty()
                                ? DefaultAssetsFolder(ExecutableFolder(argc > 0 ? argv[0] : nullptr))
                                : fs::path(options.assets);
    std::error_code error;
    if (!fs::is_directory(assets, error)) {
        std::cerr << program << ": the assets folder " << fs::absolute(assets, error).string()
                  << " is missing. Run scripts/setup, then build (cmake --build build) to stage the assets, "
                     "or pass --assets DIR.\n";
        return 1;
    }
    options.assets = assets.string();
    // The desktop checks the assets itself, beside its own start.
    if (!options.headless) return RunDesktop(options, app, DesktopExtrasFromEnvironment(launched));
    if (app.checkAssets) {
        if (Status checked = app.checkAssets(options); !checked) {
            std::cerr << program << ": " << checked.error().message << '\n';
            return 1;
        }
    }
    return RunHeadless(options, assets, app, std::cout, std::cerr);
}

}  // namespace quorp
