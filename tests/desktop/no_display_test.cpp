// With no display to open a window on, the game stops with a message instead of running unseen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/desktop_runner.h"
#include "tests/sample/sample_app.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

TEST(NoDisplay, StartUpStopsNamingTheWayOut) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::TempFolder folder;
    LaunchOptions options;
    options.assets = std::string(QUORP_SOURCE_DIR) + "/tests/sample/assets";
    options.dataDir = (folder.path() / "data").string();
    ::testing::internal::CaptureStderr();
    const int code = RunDesktop(options, sample::SampleApp());
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(message.find("no display"), std::string::npos) << message;
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data"));
}

}  // namespace
}  // namespace quorp
