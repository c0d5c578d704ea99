// The game in its window, taken to the easy mode's puzzle screen as soon as the title is at rest
// (the way a click on the easy mode goes), then left waiting for a key. Prints "at rest" once the
// level's start is over, for bench/idle_cpu.sh to measure from there; it runs until its window is
// closed or it is sent SIGTERM.
#include <cstdio>
#include <string>

#include "game/model/game.h"
#include "platform/desktop/desktop_runner.h"
#include "platform/launch/game_app.h"

namespace {

constexpr double kLevelStart = 4;  // seconds of the level's fade-in and flights, and to spare

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS DATA_DIR\n", argv[0]);
        return 2;
    }
    using namespace quorp;
    LaunchOptions options;
    options.assets = argv[1];
    options.dataDir = argv[2];
    options.language = "en";
    options.languageGiven = true;
    bool opened = false;
    double openedAt = -1;
    bool told = false;
    DesktopRunExtras extras;
    extras.whileStill = [&](DesktopFrame& frame) {
        Engine& engine = frame.engine();
        if (!opened) {
            engine.Destroy(*engine.screens().back());
            engine.game().ActualSlot = 0;
            engine.Instantiate("Puzzle");
            opened = true;
            openedAt = engine.time();
        } else if (!told && engine.time() >= openedAt + kLevelStart) {
            std::printf("at rest\n");
            std::fflush(stdout);
            told = true;
        }
        return true;
    };
    return RunDesktop(options, GameApp(), extras);
}
