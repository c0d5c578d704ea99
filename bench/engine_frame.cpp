// One engine frame over 1,000 elements, 100 of them moved by running sequences.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "tests/engine/fake_services.h"

namespace {

using namespace quorp;

// Moves its element a little every frame, for ever.
struct Drifter : Component {
    Sequence Drift() {
        for (;;) {
            element().localPosition.x += 1;
            if (element().localPosition.x > 500) element().localPosition.x = -500;
            co_await NextFrame{};
        }
    }
};

// Takes the draw list each frame, as a backend would, so a frame includes building it.
struct ListTaker : Renderer {
    std::size_t drawn = 0;
    void Render(const std::vector<DrawItem>& items) override { drawn = items.size(); }
};

void EngineFrame(benchmark::State& state) {
    engine_test::FakeServices services;
    engine_test::EmptyFolder folder;
    ComponentRegistry registry;
    TemplateLibrary templates(folder.path(), registry);
    Engine engine(services.bundle, templates);
    ListTaker renderer;
    engine.SetRenderer(&renderer);

    // 10 screens of 99 pictures each, plus their roots: 1,000 elements.
    for (int screenIndex = 0; screenIndex < 10; ++screenIndex) {
        Element& screen = engine.root().AddChild(std::make_unique<Element>("Screen"));
        screen.size = {kCanvasWidth, kCanvasHeight};
        for (int i = 0; i < 99; ++i) {
            Element& picture = screen.AddChild(std::make_unique<Element>("Picture"));
            picture.localPosition = {static_cast<float>(i * 10 - 500), static_cast<float>(screenIndex * 100)};
            picture.image.emplace().picture = "tile";
            if (i < 10) {
                auto& drifter = static_cast<Drifter&>(picture.AddComponent(std::make_unique<Drifter>()));
                drifter.StartSequence(drifter.Drift());
            }
        }
    }
    engine.RunFrame(1.0 / 60);  // the first frame starts the components
    for (auto _ : state) engine.RunFrame(1.0 / 60);
    state.counters["drawn"] = static_cast<double>(renderer.drawn);
}
BENCHMARK(EngineFrame);

}  // namespace

BENCHMARK_MAIN();
