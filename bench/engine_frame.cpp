// One engine frame over 1,000 elements, 100 of them moved by running sequences: a flat tree (screens
// of pictures) and a deep one (the pictures nested 16 deep), where placement walks long parent chains.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/component_registry.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/sequence.h"
#include "engine/template.h"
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

// A picture under `parent`, a tenth of them moved by a running sequence.
Element& AddPicture(Element& parent, Vec2 position, bool drifts) {
    Element& picture = parent.AddChild(std::make_unique<Element>("Picture"));
    picture.localPosition = position;
    picture.image.emplace().picture = "tile";
    if (drifts) {
        auto& drifter = static_cast<Drifter&>(picture.AddComponent(std::make_unique<Drifter>()));
        drifter.StartSequence(drifter.Drift());
    }
    return picture;
}

// 10 screens of 99 pictures each, plus their roots: 1,000 elements. Flat: the pictures are children
// of their screen. Deep: each screen holds chains of 16 pictures, each inside the one before.
void EngineFrame(benchmark::State& state, int depth) {
    engine_test::FakeServices services;
    engine_test::EmptyFolder folder;
    ComponentRegistry registry;
    TemplateLibrary templates(folder.path(), registry);
    Engine engine(services.bundle, templates);
    ListTaker renderer;
    engine.SetRenderer(&renderer);

    for (int screenIndex = 0; screenIndex < 10; ++screenIndex) {
        Element& screen = engine.root().AddChild(std::make_unique<Element>("Screen"));
        screen.size = {kCanvasWidth, kCanvasHeight};
        Element* parent = &screen;
        for (int i = 0; i < 99; ++i) {
            if (i % depth == 0) parent = &screen;
            const Vec2 position =
                depth == 1 ? Vec2{static_cast<float>(i * 10 - 500), static_cast<float>(screenIndex * 100)}
                           : Vec2{10, 5};
            parent = &AddPicture(*parent, position, i % 10 == 0);
        }
    }
    engine.RunFrame(1.0 / 60);  // the first frame starts the components
    for (auto _ : state) engine.RunFrame(1.0 / 60);
    state.counters["drawn"] = static_cast<double>(renderer.drawn);
}
BENCHMARK_CAPTURE(EngineFrame, flat, 1);
BENCHMARK_CAPTURE(EngineFrame, deep16, 16);

}  // namespace

BENCHMARK_MAIN();
