// The headless start of the real game over the default pack of the build, on a data folder whose
// player has answered the consent dialog: the start-up check of the assets, the boot, and the
// frames up to the first one that shows the title screen. QUORP_BENCH_ASSETS=DIR measures another
// assets folder (bench/startup.py makes one with a big pack).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "game/pack/check_game_pack.h"
#include "game/screens/message/message.h"
#include "platform/headless/headless_session.h"
#include "platform/launch/game_app.h"

namespace {

namespace fs = std::filesystem;
using namespace quorp;

fs::path AssetsFolder() {
    const char* given = std::getenv("QUORP_BENCH_ASSETS");
    return given != nullptr && *given != '\0' ? fs::path(given) : fs::path(QUORP_BINARY_DIR) / "assets";
}

bool ShowsTitle(const HeadlessSession& session) {
    for (const Element* screen : session.engine().screens())
        if (screen->templateName == "Title") return true;
    return false;
}

// A data folder of a player who refused personalised ads at the first start.
class ConsentedDataFolder {
  public:
    ConsentedDataFolder()
        : path_(fs::temp_directory_path() / ("quorp-bench-start-" + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
        HeadlessSession session(app_, settings());
        session.Boot();
        for (int frame = 0; frame < 60 && !session.engine().FindWithTag("Message"); ++frame)
            (void)session.RunFrame();
        if (Element* dialog = session.engine().FindWithTag("Message"))
            dialog->GetComponent<Message>()->NoRGPD();
        for (int frame = 0; frame < 60 && !ShowsTitle(session); ++frame) (void)session.RunFrame();
        (void)session.Quit();
    }
    ~ConsentedDataFolder() { fs::remove_all(path_); }
    HeadlessSettings settings() const { return {AssetsFolder(), path_, "en", 1, false}; }
    const AppDefinition& app() const { return app_; }

  private:
    AppDefinition app_ = GameApp();
    fs::path path_;
};

void HeadlessStartToTitle(benchmark::State& state) {
    ConsentedDataFolder data;
    const HeadlessSettings settings = data.settings();
    int frames = 0;
    for (auto _ : state) {
        if (Status checked = CheckGameAssets(settings.assets, settings.assets / "pack"); !checked)
            return state.SkipWithError(checked.error().message.c_str());
        HeadlessSession session(data.app(), settings);
        session.Boot();
        for (frames = 1; frames <= 60; ++frames) {
            (void)session.RunFrame();
            if (ShowsTitle(session)) break;
        }
        if (frames > 60) return state.SkipWithError("no title screen within a second of game time");
    }
    state.SetLabel(std::to_string(frames) + " frame(s) to the title");
}
BENCHMARK(HeadlessStartToTitle)->Unit(benchmark::kMillisecond);

void StartUpCheckOfTheAssets(benchmark::State& state) {
    const fs::path assets = AssetsFolder();
    for (auto _ : state) {
        Status checked = CheckGameAssets(assets, assets / "pack");
        if (!checked) return state.SkipWithError(checked.error().message.c_str());
        benchmark::DoNotOptimize(checked);
    }
}
BENCHMARK(StartUpCheckOfTheAssets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
