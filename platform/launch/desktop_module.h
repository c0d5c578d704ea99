#pragma once
// Loading the desktop module (quorp-desktop.so) for a run in a window.
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/host/app_definition.h"

namespace quorp {

// Loads the module and runs the app in a window with it. It is looked for beside the executable (as
// the build puts it), then where an install puts it (../lib/quorp from the executable's folder). When the
// module is missing or does not load, says so on standard error, naming where it was looked for, and
// returns 1.
int RunDesktopModule(const LaunchOptions& options, const AppDefinition& app,
                     std::chrono::steady_clock::time_point launched,
                     const std::filesystem::path& executableFolder, const std::string& program);

}  // namespace quorp
