#pragma once
// The headless backend's entry: the script, the data folder and the language from the options.
#include <filesystem>
#include <functional>
#include <iosfwd>

#include "core/result.h"
#include "platform/host/app_definition.h"

namespace quorp {

// `options.script` is read ("-" is standard input); without --data-dir the run uses a fresh
// temporary folder, removed at the end. `assetsChecked` awaits the start-up check that runs beside
// (HeadlessSettings). Returns the exit status.
int RunHeadless(const LaunchOptions& options, const std::filesystem::path& assets, const AppDefinition& app,
                std::ostream& out, std::ostream& err, std::function<Status()> assetsChecked = {});

}  // namespace quorp
