#pragma once
// Driving a real game process on the virtual display from outside, as a person would: the mouse and
// the keys through xdotool, and what the window shows through ImageMagick's import.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/letterbox.h"
#include "platform/desktop/sdl_handles.h"
#include "tests/desktop/virtual_display.h"

namespace quorp::desktop_test {

// Runs a program with these arguments (no shell between) and returns its exit status, or -1 when
// it could not run; what it prints on standard output goes to `out`.
inline int RunProgram(const std::vector<std::string>& arguments, std::string* out = nullptr) {
    int output[2];
    if (pipe(output) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(output[0]);
        dup2(output[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    close(output[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    if (out) *out = text;
    return WEXITSTATUS(status);
}

// What the window showed at one moment, read in canvas units.
class Screenshot {
  public:
    explicit Screenshot(const std::string& pngPath) {
        SurfaceHandle loaded{IMG_Load(pngPath.c_str())};
        if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    // The colour at a canvas point (y up, origin in the middle); black off the picture.
    Rgba At(Vec2 canvasPoint) const {
        const WindowMetrics metrics{surface_->w, surface_->h, surface_->w, surface_->h};
        const Vec2 at = CanvasToWindow(metrics, canvasPoint);
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Rgba{0, 0, 0, 255};
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint8_t* p = row + 4 * x;
        return Rgba{p[0], p[1], p[2], p[3]};
    }

  private:
    SurfaceHandle surface_;
};

// One window of a process of the game, found on the display and driven through xdotool.
class XWindow {
  public:
    // Waits up to `seconds` for a visible window of that process.
    static std::optional<XWindow> OfProcess(pid_t pid, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            std::string found;
            if (RunProgram({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)}, &found) ==
                    0 &&
                !found.empty()) {
                return XWindow(found.substr(0, found.find('\n')));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return std::nullopt;
    }

    const std::string& id() const { return id_; }

    // Moves the mouse to the canvas point as it lies in this shot of the window and clicks there.
    bool Click(const Screenshot& shot, Vec2 canvasPoint) const {
        const WindowMetrics metrics{shot.width(), shot.height(), shot.width(), shot.height()};
        const Vec2 at = CanvasToWindow(metrics, canvasPoint);
        const std::string x = std::to_string(static_cast<int>(at.x)),
                          y = std::to_string(static_cast<int>(at.y));
        return RunProgram({"xdotool", "mousemove", "--window", id_, x, y}) == 0 &&
               RunProgram({"xdotool", "click", "1"}) == 0;
    }
    // Presses the keys one after the other (X key names: "a", "BackSpace", "Return").
    bool Keys(const std::vector<std::string>& keys) const {
        if (RunProgram({"xdotool", "windowfocus", "--sync", id_}) != 0) return false;
        std::vector<std::string> command{"xdotool", "key", "--delay", "60"};
        command.insert(command.end(), keys.begin(), keys.end());
        return RunProgram(command) == 0;
    }
    bool Type(const std::string& plainLetters) const {
        std::vector<std::string> keys;
        for (char c : plainLetters) keys.emplace_back(1, c);
        return Keys(keys);
    }
    bool Save(const std::string& pngPath) const {
        return RunProgram({"import", "-window", id_, "png:" + pngPath}) == 0;
    }

  private:
    explicit XWindow(std::string id) : id_(std::move(id)) {}
    std::string id_;
};

// Shoots the window into `pngPath` until `shows` holds for the shot, for up to `seconds`; the last
// shot stays on disk either way.
inline std::optional<Screenshot> ShotShowing(const XWindow& window, const std::string& pngPath,
                                             const std::function<bool(const Screenshot&)>& shows,
                                             double seconds = 15) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        if (window.Save(pngPath)) {
            Screenshot shot(pngPath);
            if (shot.ok() && shows(shot)) return shot;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    } while (std::chrono::steady_clock::now() < until);
    return std::nullopt;
}

}  // namespace quorp::desktop_test
