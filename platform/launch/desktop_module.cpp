/*
 * Finds the desktop module, loads it and hands the run over to it. Two paths are tried in order
 * and the first that exists is used, even if it then fails to load. A failed step prints its
 * reason and returns 1; once the entry is called, the exit status is the module's.
 */
#include "platform/launch/desktop_module.h"

#include <dlfcn.h>

#include <iostream>
#include <system_error>
#include <vector>

#include "platform/host/desktop_module.h"

namespace quorp {
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> DesktopModuleCandidates(const fs::path& executableFolder) {
    return {executableFolder / kDesktopModuleFile,
            (executableFolder / QUORP_INSTALLED_MODULE_DIR / kDesktopModuleFile).lexically_normal()};
}

}  // namespace

int RunDesktopModule(const LaunchOptions& options, const AppDefinition& app,
                     std::chrono::steady_clock::time_point launched, const fs::path& executableFolder,
                     const std::string& program) {
    const std::vector<fs::path> candidates = DesktopModuleCandidates(executableFolder);
    std::error_code error;
    // Points into candidates, which must stay alive and unchanged while this is used.
    const fs::path* found = nullptr;
    for (const fs::path& candidate : candidates) {
        // With the error code passed in, a path that cannot be examined counts as absent instead
        // of throwing.
        if (fs::exists(candidate, error)) {
            found = &candidate;
            break;
        }
    }
    if (found == nullptr) {
        std::cerr
            << program << ": the window part of the game, " << kDesktopModuleFile
            << ", is missing (looked for " << candidates[0].string() << " and " << candidates[1].string()
            << "). Build it (cmake --build build) or install the game again; --headless runs without it.\n";
        return 1;
    }
    // Bound at once, so that a module that does not fit the executable is refused here, not mid-game.
    // It stays loaded to the end of the process, as the libraries it loads do.
    void* module = dlopen(found->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::cerr << program << ": cannot load the window part of the game: " << dlerror() << '\n';
        return 1;
    }
    // dlsym matches a name and knows no types, so the module must export exactly this name with
    // the DesktopModuleEntry signature; a change to either has to be made on both sides.
    auto* run = reinterpret_cast<DesktopModuleEntry*>(dlsym(module, kDesktopModuleEntry));
    if (run == nullptr) {
        std::cerr << program << ": " << found->string()
                  << " is not the window part of this game: " << dlerror() << '\n';
        return 1;
    }
    return run(options, app, launched);
}

}  // namespace quorp
