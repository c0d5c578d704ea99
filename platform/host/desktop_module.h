#pragma once
// The desktop backend as a module of its own, quorp-desktop.so, which the launcher loads for a run
// in a window only: a headless run maps none of the desktop's libraries. The module offers one
// function, and finds what it uses of the layers below in the executable that loads it.
#include <chrono>

#include "platform/host/app_definition.h"

namespace quorp {

inline constexpr const char* kDesktopModuleFile = "quorp-desktop.so";
inline constexpr const char* kDesktopModuleEntry = "QuorpRunDesktop";

// Runs the app in a window and returns the exit status; `launched` is when main began, from which
// QUORP_QUIT_AFTER_FIRST_FRAME=1 counts the time to the first frame.
using DesktopModuleEntry = int(const LaunchOptions& options, const AppDefinition& app,
                               std::chrono::steady_clock::time_point launched);

}  // namespace quorp
