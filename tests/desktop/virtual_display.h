#pragma once
// What the window tests share: a virtual X display (Xvfb) for a whole suite, and a way past the
// title screen into a mode.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "launch/options.h"
#include "platform/engine/engine.h"
#include "state/game_data.h"

namespace quorp::testing {

namespace fs = std::filesystem;

// The program's full path when it is on PATH, else "".
inline std::string FindOnPath(const std::string& program) {
    std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');) {
        fs::path candidate = fs::path(folder) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

// Xvfb on a display number it picks itself (-displayfd), for the whole suite.
class VirtualDisplay : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // SDL loads the X client libraries and Mesa's software GL driver when the window opens and
        // unloads them at quit; the few bytes they keep for good would then be reported from a
        // nameless module. Pinned, they are reported under their own names, which the leak
        // suppressions know.
        for (const char* library : {"libX11.so.6", "libX11-xcb.so.1", "libXcursor.so.1", "libXext.so.6",
                                    "libXfixes.so.3", "libXi.so.6", "libXrandr.so.2", "libXss.so.1",
                                    "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
            dlopen(library, RTLD_LAZY | RTLD_NODELETE);
        }
        std::string xvfb = FindOnPath("Xvfb");
        if (xvfb.empty()) return;
        int report[2];
        if (pipe(report) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            close(report[0]);
            int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDERR_FILENO);
            std::string fd = std::to_string(report[1]);
            execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "540x960x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(report[1]);
        std::string number;
        char c;
        while (read(report[0], &c, 1) == 1 && c != '\n') number += c;
        close(report[0]);
        if (number.empty()) return;
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Mesa's software GL keeps worker and shader-cache threads that it stops only at exit, where
        // they would race the leak check; without them its drawing is the same.
        setenv("LP_NUM_THREADS", "0", 1);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    }
    static void TearDownTestSuite() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
            server_ = -1;
        }
    }
    void SetUp() override {
        if (FindOnPath("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
        ASSERT_FALSE(display_.empty()) << "Xvfb did not start";
        data_ = fs::temp_directory_path() / ("quorp-desktop-" + std::to_string(getpid()));
        fs::remove_all(data_);
        options_.assets = std::string(QUORP_SOURCE_DIR) + "/tests/sample/assets";
        options_.dataDir = data_.string();
        options_.language = "en";
        options_.languageGiven = true;
    }
    void TearDown() override { fs::remove_all(data_); }

    static inline pid_t server_ = -1;
    static inline std::string display_;
    fs::path data_;
    LaunchOptions options_;
};

// Past the consent dialog, as the title screen opens a mode; the frame loop goes on.
inline bool OpenTheEasyMode(Engine& engine) {
    engine.Destroy(*engine.screens().back());
    GameData::instance->ActualSlot = 0;
    engine.Instantiate("GamePlan");
    return true;
}

}  // namespace quorp::testing
