// Handles: weak references that resolve to null once what they point at is closing or gone.
#include <string>

#include "tests/engine/engine_fixture.h"

namespace quorp::engine_test {
namespace {

// Destroys its target in the Update of a given frame, as another screen's code would.
struct Remover : Component {
    ElementHandle target;
    std::int64_t atFrame = 2;
    void Update(float) override {
        if (engine().frameCount() != atFrame) return;
        if (Element* element = engine().Resolve(target)) engine().Destroy(*element);
    }
};

// Waits, from a given frame on, for the star to be gone, reading its handle every frame.
struct Watcher : Component {
    ElementHandle star;
    std::int64_t from = 0;
    std::int64_t sawItGoneAt = -1;
    Sequence WaitForTheStarToGo() {
        co_await WaitUntil{[this] { return !engine().IsAlive(star) && engine().frameCount() >= from; }};
        sawItGoneAt = engine().frameCount();
    }
};

TEST_F(EngineTest, AHandleToAnElementDestroyedByAnotherComponentResolvesToNull) {
    Element& star = Add("Star");
    const ElementHandle handle = star.handle();
    Attach<Remover>(Add("Remover")).target = handle;
    RunFrames(1);
    EXPECT_EQ(engine.Resolve(handle), &star);
    RunFrames(1);
    EXPECT_EQ(engine.Resolve(handle), nullptr);
    EXPECT_EQ(engine.screens().size(), 1u);
}

TEST_F(EngineTest, AHandleResolvesWhileItsElementIsInTheTreeAndNotClosing) {
    Element& panel = Add("Panel");
    Element& star = Add("Star", &panel);
    const ElementHandle handle = star.handle();
    const ComponentHandle component = Attach<Watcher>(star).handle();

    std::unique_ptr<Element> taken = panel.RemoveChild(star);
    EXPECT_FALSE(engine.IsAlive(handle));
    EXPECT_FALSE(engine.IsAlive(component));
    panel.AddChild(std::move(taken));
    EXPECT_EQ(engine.Resolve(handle), &star);
    EXPECT_EQ(engine.Resolve(component), star.GetComponent<Watcher>());

    engine.Destroy(panel);  // closing: gone for handles, as for taps
    EXPECT_FALSE(engine.IsAlive(handle));
    EXPECT_FALSE(engine.IsAlive(component));
    EXPECT_FALSE(engine.IsAlive(ElementHandle{}));
}

TEST_F(EngineTest, AWaitUntilReadingAHandleGoesOnReadingItAfterTheElementIsFreed) {
    Element& star = Add("Star");
    Attach<Remover>(Add("Remover")).target = star.handle();  // in frame 2
    Watcher& watcher = Attach<Watcher>(Add("Watcher"));
    watcher.star = star.handle();
    watcher.from = 4;
    watcher.StartSequence(watcher.WaitForTheStarToGo());
    RunFrames(5);
    EXPECT_EQ(watcher.sawItGoneAt, 4);
}

}  // namespace
}  // namespace quorp::engine_test
