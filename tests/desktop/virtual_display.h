#pragma once
// A virtual X display (Xvfb) for the window tests of a suite, and what they share: where an element
// of the game's screens is, a way into the easy mode, and the colours the game's pictures show.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/model/game.h"
#include "platform/desktop/desktop_runner.h"

namespace quorp::desktop_test {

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

// The first of the programs that is not on PATH, for a test that skips without it.
inline std::optional<std::string> FirstMissing(std::initializer_list<const char*> programs) {
    for (const char* program : programs)
        if (FindOnPath(program).empty()) return program;
    return std::nullopt;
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
            // -noreset: a test that starts the game twice finds the server up between the runs,
            // not resetting for the client that left.
            execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "540x960x24", "-noreset",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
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
    // The data folder of a player who has answered the consent dialog: the next start opens the
    // title screen and asks for its ads.
    void AnswerTheConsentBeforehand() const {
        fs::create_directories(data_);
        std::ofstream(data_ / "prefs.txt", std::ios::app) << "HasPlayed=1\n";
    }

    static inline pid_t server_ = -1;
    static inline std::string display_;
    fs::path data_;
    LaunchOptions options_;
};

inline const Element* FindShown(const Element& element, const std::string& name) {
    if (!element.activeSelf() || element.destroyPending()) return nullptr;
    if (element.name == name) return &element;
    for (std::size_t i = 0; i < element.childCount(); ++i) {
        if (const Element* found = FindShown(element.child(i), name)) return found;
    }
    return nullptr;
}

// The centre of an element on show, or nothing. Several screens may hold an element of one name
// (the puzzle's hint button and the bonus menu's letter offer): the one on the topmost screen that
// shows it is the one a player would click.
inline std::optional<Vec2> CentreOf(const Engine& engine, const char* name) {
    const std::vector<Element*> screens = engine.screens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (const Element* element = FindShown(**screen, name)) return element->worldRect().center();
    }
    return std::nullopt;
}
inline std::optional<Vec2> CentreOf(const DesktopFrame& frame, const char* name) {
    return CentreOf(frame.engine(), name);
}

// The colours of a frame at named points, leaving out a point off the canvas.
inline std::map<std::string, Rgba> PixelsAt(const DesktopFrame& frame,
                                            std::initializer_list<std::pair<const char*, Vec2>> points) {
    std::map<std::string, Rgba> seen;
    for (const auto& [what, point] : points) {
        if (Result<Rgba> pixel = frame.PixelAt(point)) seen[what] = *pixel;
    }
    return seen;
}

// The colours the game's pictures show where these tests look.
// Past the consent dialog, as the title screen opens a mode; the frame loop goes on.
inline bool OpenTheEasyMode(Engine& engine) {
    engine.Destroy(*engine.screens().back());
    engine.game().ActualSlot = 0;
    engine.Instantiate("Puzzle");
    return true;
}

inline bool IsPanelWhite(Rgba c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}
inline bool IsAccentOrange(Rgba c) {
    return c.r > 230 && c.g > 120 && c.g < 200 && c.b < 90;
}
inline bool IsTeal(Rgba c) {
    return c.r < 120 && c.g > 170 && c.b > 150;
}
inline bool IsGold(Rgba c) {
    return c.r > 230 && c.g > 150 && c.b < 110;
}
inline bool IsGreen(Rgba c) {
    return c.g > 150 && c.r < 150 && c.b < 150;
}
inline bool IsDeepBlue(Rgba c) {
    return c.b > c.r && c.b > c.g && c.r < 70 && c.b < 140;
}

}  // namespace quorp::desktop_test
