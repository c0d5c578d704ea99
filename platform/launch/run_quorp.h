#pragma once
// The one entry of every executable that runs an app: the game, the sample.
#include "platform/host/app_definition.h"

namespace quorp {

// Parses the command line, checks the assets and runs the app on the backend the options choose.
// Returns the process exit code.
int RunQuorp(int argc, char** argv, const AppDefinition& app);

}  // namespace quorp
