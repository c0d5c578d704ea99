// However a component goes, its sequences and delayed calls end before any member of it (or of
// another component of the subtree) is destroyed: their frames' locals may still reach into them.
#include <functional>
#include <memory>

#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/guarded_sequence.h"

namespace quorp::engine_test {
namespace {

using quorp::testing::GuardedSequence;

// One way for a component to go. `end` receives the owning pointer by reference, so that a case
// can destroy the engine itself and not just change its tree.
struct EndCase {
    const char* what;
    std::function<void(std::unique_ptr<Engine>& engine, Element& screen)> end;
};

class ComponentEndTest : public EngineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ComponentEndTest, EndsSequencesAndDelayedCallsBeforeAnyComponentGoes) {
    // Declared before the engine so that it outlives it: entries are still written while the
    // components are being destroyed, even if a failed check leaves the test early.
    std::vector<std::string> journal;
    // An engine of the test's own, since one of the cases tears it down.
    auto own = std::make_unique<Engine>(services.bundle, templates);
    Element& screen = own->root().AddChild(std::make_unique<Element>("Screen"));
    Element& inner = screen.AddChild(std::make_unique<Element>("Inner"));
    auto& outer = static_cast<GuardedSequence&>(screen.AddComponent(std::make_unique<GuardedSequence>()));
    auto& nested = static_cast<GuardedSequence&>(inner.AddComponent(std::make_unique<GuardedSequence>()));
    // Both components write to the same journal, which puts their entries in one order and lets
    // the check compare across components.
    outer.journal = nested.journal = &journal;
    nested.touched = &outer;  // goes before its children's components when the tree is dropped
    outer.Arm();
    nested.Arm();
    // Both are armed before this frame and ended only after it.
    own->RunFrame(kFrame);

    // From here on the references to the elements and components dangle, so the checks read only
    // the journal.
    GetParam().end(own, screen);
    // Two components with two releases each, one for the sequence and one for the delayed call,
    // make 4.
    EXPECT_EQ(quorp::testing::Released(journal), 4) << GetParam().what;
    EXPECT_TRUE(quorp::testing::GuardsWentFirst(journal)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Paths, ComponentEndTest,
                         ::testing::Values(EndCase{"destroyed at the end of a frame",
                                                   [](std::unique_ptr<Engine>& engine, Element& screen) {
                                                       engine->Destroy(screen);
                                                       // Destroy alone leaves the element in place; the end
                                                       // of this frame removes it.
                                                       engine->RunFrame(kFrame);
                                                   }},
                                           EndCase{"taken out of the tree and dropped",
                                                   [](std::unique_ptr<Engine>& engine, Element& screen) {
                                                       // RemoveChild hands over ownership, so the subtree
                                                       // is destroyed by the reset below, with no frame run
                                                       // in between and the engine still alive.
                                                       std::unique_ptr<Element> taken =
                                                           engine->root().RemoveChild(screen);
                                                       taken.reset();
                                                   }},
                                           EndCase{"the engine torn down", [](std::unique_ptr<Engine>& engine,
                                                                              Element&) { engine.reset(); }}),
                         quorp::testing::CaseName());

}  // namespace
}  // namespace quorp::engine_test
