// The puzzle screen of the real game on the headless backend, over the default pack of the build:
// one frame with 10 flying letters and 12 running flips (game code and engine, no drawing), one
// with the bonus menu open over a hint's flying letter, and a level start on a fresh board.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "game/model/game.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/letter_picture_names.h"
#include "game/screens/puzzle/puzzle_hints.h"
#include "game/screens/puzzle/puzzle_input.h"
#include "platform/headless/headless_session.h"
#include "platform/launch/game_app.h"

namespace {

namespace fs = std::filesystem;
using namespace quorp;

constexpr int kFlights = 10;
constexpr int kFlips = 12;

// A booted game showing the puzzle screen of the easy mode, its fade-in over.
class PuzzleRun {
  public:
    PuzzleRun() : data_(fs::temp_directory_path() / ("quorp-bench-puzzle-" + std::to_string(getpid()))) {
        fs::remove_all(data_);
        fs::create_directories(data_);  // as the game's start makes it, so that saves are written
        session_ = std::make_unique<HeadlessSession>(
            app_, HeadlessSettings{fs::path(QUORP_BINARY_DIR) / "assets", data_, "en", 1, false});
        session_->Boot();
        Frames(1);
        Engine& engine = session_->engine();
        for (Element* screen : engine.screens())
            if (screen->templateName == "Message") engine.Destroy(*screen);
        engine.game().ActualSlot = 0;
        engine.game().progress.OptionAnim = true;
        engine.Instantiate("Puzzle");
        Frames(120);
    }
    ~PuzzleRun() {
        session_.reset();
        fs::remove_all(data_);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) (void)session_->RunFrame();
    }
    GamePlay& play() const { return *session_->engine().FindWithTag("GamePlay")->GetComponent<GamePlay>(); }
    int flights() const {
        int count = 0;
        for (Element* screen : session_->engine().screens()) count += screen->templateName == "FlyingLetter";
        return count;
    }

  private:
    fs::path data_;
    AppDefinition app_ = GameApp();
    std::unique_ptr<HeadlessSession> session_;
};

void PuzzleFrameWithFlightsAndFlips(benchmark::State& state) {
    PuzzleRun run;
    GamePlay& play = run.play();
    const Vec2 from = play.ClavButton[0]->worldPosition();
    const Vec2 to = play.RepButton[0]->worldPosition();
    for (auto _ : state) {
        state.PauseTiming();
        // Keeps the load steady: letters last a second, flips a second and a half.
        while (run.flights() < kFlights) play.AnimateObject(0, from, to, 2);
        for (int key = static_cast<int>(play.input().runningSequences()) / 2; key < kFlips; ++key) {
            (void)play.input().StartSequence(play.input().TurnClavLetter(key, EmptyClavPicture()));
        }
        state.ResumeTiming();
        run.Frames(1);
    }
}
BENCHMARK(PuzzleFrameWithFlightsAndFlips)->Unit(benchmark::kMicrosecond);

void PuzzleFrameWithBonusMenuAndHintFlight(benchmark::State& state) {
    PuzzleRun run;
    GamePlay& play = run.play();
    play.hints().launchIndice();
    run.Frames(30);  // the menu's fade-in is over
    const Vec2 from = play.ClavButton[0]->worldPosition();
    const Vec2 to = play.RepButton[0]->worldPosition();
    for (auto _ : state) {
        state.PauseTiming();
        // A hint's letter (kind 2) flies all the time under the open menu.
        if (run.flights() == 0) play.AnimateObject(2, from, to, 2);
        state.ResumeTiming();
        run.Frames(1);
    }
}
BENCHMARK(PuzzleFrameWithBonusMenuAndHintFlight)->Unit(benchmark::kMicrosecond);

// On the second level: the first one's head start would launch two hint flights per start, and
// with no frame run between starts they would pile up.
void StartLevelOnAFreshBoard(benchmark::State& state) {
    PuzzleRun run;
    GamePlay& play = run.play();
    play.game().progress.TotalLevelDone[0] = 1;
    for (auto _ : state) {
        play.ResetAllClav();
        play.StartLevel();
    }
}
BENCHMARK(StartLevelOnAFreshBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
