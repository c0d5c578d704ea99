// The one function of the desktop module (quorp-desktop.so), which the launcher looks up by name.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <type_traits>

#include "platform/desktop/desktop_runner.h"
#include "platform/host/desktop_module.h"

namespace {

// QUORP_QUIT_AFTER_FIRST_FRAME=1 ends a desktop run as soon as its first frame is drawn, and prints
// the time from `launched` to that frame: a measure of the start-up on its own.
quorp::DesktopRunExtras DesktopExtrasFromEnvironment(std::chrono::steady_clock::time_point launched) {
    quorp::DesktopRunExtras extras;
    const char* quit = std::getenv("QUORP_QUIT_AFTER_FIRST_FRAME");
    if (quit == nullptr || std::string_view(quit) != "1") return extras;
    extras.afterFrame = [launched](quorp::DesktopFrame&) {
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - launched;
        std::cerr << "quorp: first frame drawn " << took.count() << " s after the launch\n";
        return false;
    };
    return extras;
}

}  // namespace

extern "C" int QuorpRunDesktop(const quorp::LaunchOptions& options, const quorp::AppDefinition& app,
                               std::chrono::steady_clock::time_point launched) {
    return quorp::RunDesktop(options, app, DesktopExtrasFromEnvironment(launched));
}
static_assert(std::is_same_v<decltype(QuorpRunDesktop), quorp::DesktopModuleEntry>);
