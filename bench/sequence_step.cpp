// The frame's sequence step with 1,000 suspended sequences: waiting on game time not yet due
// (checked and left), or on the next frame (resumed and suspended again), spread over 1 or over
// 1,000 components.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/component.h"
#include "engine/component_registry.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/sequence.h"
#include "engine/template.h"
#include "tests/engine/fake_services.h"

namespace {

using namespace quorp;

constexpr int kSequences = 1000;

struct Waiter : Component {
    Sequence WaitLong() { co_await WaitForSeconds{1e6f}; }
    Sequence EveryFrame() {
        for (;;) co_await NextFrame{};
    }
};

enum class Wait { GameTimeNotDue, NextFrame };

void SequenceStep(benchmark::State& state, Wait wait) {
    const auto components = static_cast<int>(state.range(0));
    engine_test::FakeServices services;
    engine_test::EmptyFolder folder;
    ComponentRegistry registry;
    TemplateLibrary templates(folder.path(), registry);
    Engine engine(services.bundle, templates);

    Element& screen = engine.root().AddChild(std::make_unique<Element>("Screen"));
    std::vector<Waiter*> waiters;
    for (int i = 0; i < components; ++i) {
        Element& holder = screen.AddChild(std::make_unique<Element>("Holder"));
        waiters.push_back(&static_cast<Waiter&>(holder.AddComponent(std::make_unique<Waiter>())));
    }
    for (int i = 0; i < kSequences; ++i) {
        Waiter& waiter = *waiters[static_cast<std::size_t>(i % components)];
        waiter.StartSequence(wait == Wait::NextFrame ? waiter.EveryFrame() : waiter.WaitLong());
    }
    engine.RunFrame(1.0 / 60);  // the first frame starts the components
    for (auto _ : state) engine.RunFrame(1.0 / 60);
    state.counters["sequences"] = kSequences;
}
BENCHMARK_CAPTURE(SequenceStep, GameTimeNotDue, Wait::GameTimeNotDue)->Arg(1)->Arg(kSequences);
BENCHMARK_CAPTURE(SequenceStep, NextFrame, Wait::NextFrame)->Arg(1)->Arg(kSequences);

}  // namespace

BENCHMARK_MAIN();
