// Component life: Start is deferred so an opener can fill fields, Update follows activity.
#include "tests/engine/engine_fixture.h"

namespace quorp::engine_test {
namespace {

// Small components record what the engine does to them, and the tests run whole frames and then
// read those records. Recorder copies its speed and the frame number inside Start and counts
// updates, which shows when Start ran relative to a field being filled. Opener adds a Recorder
// from its own Update, so that creation falls in the middle of a frame. The other cases create
// components between frames, from a posted event, or under a hidden parent. Frame numbers count
// from 1: a Start in the first RunFrames(1) records 1.
struct Recorder : Component {
    int speed = 0;
    // -1 differs from the initial speed of 0, so a Start that never ran (-1) can be told from one
    // that ran before the field was filled (0).
    int speedSeenByStart = -1;
    std::int64_t startFrame = -1;
    int updates = 0;
    void Start() override {
        speedSeenByStart = speed;
        startFrame = engine().frameCount();
    }
    void Update(float) override { ++updates; }
};

TEST_F(EngineTest, StartSeesFieldsSetRightAfterCreation) {
    Recorder& recorder = Attach<Recorder>(Add("Opened"));
    recorder.speed = 7;  // the opener fills a field after creating it
    EXPECT_FALSE(recorder.started());

    RunFrames(1);
    EXPECT_TRUE(recorder.started());
    EXPECT_EQ(recorder.speedSeenByStart, 7);
    EXPECT_EQ(recorder.updates, 1);
}

// Opens another element from inside a frame's Update.
struct Opener : Component {
    Recorder* opened = nullptr;
    void Update(float) override {
        // Without this guard the second frame would add another Recorder and repoint opened at it,
        // and the later check for one update would read the wrong component.
        if (opened) return;
        auto child = std::make_unique<Element>("Late");
        Element& late = engine().root().AddChild(std::move(child));
        opened = &static_cast<Recorder&>(late.AddComponent(std::make_unique<Recorder>()));
        // Set only after AddComponent has returned, so a Start run inside that call would have
        // recorded 0 instead of 3.
        opened->speed = 3;
    }
};

// A screen opened by an Update (or a Start, or a sequence) is set up before the frame draws it, and
// updates from the next frame on.
TEST_F(EngineTest, ComponentCreatedDuringAFrameStartsBeforeThatFrameIsDrawn) {
    struct StartedWhenDrawn : Renderer {
        Opener* opener = nullptr;
        std::vector<bool> started;
        void Render(const std::vector<DrawItem>&) override {
            // Sampled at drawing time; the null test comes first because a frame drawn before
            // Opener has updated has nothing to ask.
            started.push_back(opener->opened != nullptr && opener->opened->started());
        }
    } renderer;
    engine.SetRenderer(&renderer);
    Opener& opener = Attach<Opener>(Add("Opener"));
    renderer.opener = &opener;
    RunFrames(1);
    ASSERT_NE(opener.opened, nullptr);
    EXPECT_EQ(renderer.started, std::vector<bool>{true});
    EXPECT_EQ(opener.opened->startFrame, 1);
    EXPECT_EQ(opener.opened->speedSeenByStart, 3);
    // Frame 1 was already updating when the Recorder appeared, so it gets Start in frame 1 but its
    // first Update in frame 2.
    EXPECT_EQ(opener.opened->updates, 0);

    RunFrames(1);
    EXPECT_EQ(opener.opened->updates, 1);
    // The renderer is a local of this test, so the engine must let go of it before it leaves
    // scope.
    engine.SetRenderer(nullptr);
}

TEST_F(EngineTest, AnEventInTheFirstFrameOfAComponentFindsItStarted) {
    Opener& opener = Attach<Opener>(Add("Opener"));
    RunFrames(1);
    ASSERT_NE(opener.opened, nullptr);
    bool startedForTheEvent = false;
    engine.Post([&] { startedForTheEvent = opener.opened->started(); });  // a tap, say
    RunFrames(1);
    EXPECT_TRUE(startedForTheEvent);
}

TEST_F(EngineTest, ComponentCreatedByAnEventStartsInThatFrame) {
    Recorder* opened = nullptr;
    engine.Post([&] {
        Element& dialog = engine.root().AddChild(std::make_unique<Element>("Dialog"));
        opened = &static_cast<Recorder&>(dialog.AddComponent(std::make_unique<Recorder>()));
    });
    RunFrames(1);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->startFrame, 1);
    // Unlike a component made by an Update, one made by a posted event gets both Start and its
    // first Update in the same frame.
    EXPECT_EQ(opened->updates, 1);
}

TEST_F(EngineTest, AKeyBeforeTheFirstFrameOfAScreenFindsItStarted) {
    struct Listener : Component {
        bool startedForTheKey = false;
        bool OnKey(const KeyPress&) override {
            startedForTheKey = started();
            return true;
        }
    };
    Listener& listener = Attach<Listener>(Add("Screen"));  // opened by a tap of this frame, say
    // No frame has run since Attach, so delivering the key itself has to bring Start about first.
    // The result is true because the listener takes the key.
    EXPECT_TRUE(engine.Key({KeyPress::Kind::Escape}));
    EXPECT_TRUE(listener.startedForTheKey);
}

TEST_F(EngineTest, StartWaitsUntilTheElementIsActiveInTheHierarchy) {
    Element& panel = Add("Panel");
    Recorder& recorder = Attach<Recorder>(Add("Inner", &panel));
    panel.SetActive(false);
    RunFrames(3);
    EXPECT_FALSE(recorder.started());
    EXPECT_EQ(recorder.updates, 0);

    panel.SetActive(true);
    RunFrames(1);
    // Three frames passed while the panel was hidden, so the fourth is the first in which Start
    // may run.
    EXPECT_EQ(recorder.startFrame, 4);
    EXPECT_EQ(recorder.updates, 1);

    // Hidden again: no more updates, and Start never runs twice.
    panel.SetActive(false);
    RunFrames(2);
    panel.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(recorder.startFrame, 4);
    // One update before hiding and one after, none for the two hidden frames. A second Start would
    // have overwritten startFrame with 7.
    EXPECT_EQ(recorder.updates, 2);
}

TEST_F(EngineTest, UpdateGetsTheScaledFrameTime) {
    struct Timing : Component {
        std::vector<float> deltas;
        void Update(float dt) override { deltas.push_back(dt); }
    };
    Timing& timing = Attach<Timing>(Add("Timing"));
    engine.timeScale = 0.5f;
    RunFrames(2);
    ASSERT_EQ(timing.deltas.size(), 2u);
    EXPECT_FLOAT_EQ(timing.deltas[0], 0.5f / 60);
    EXPECT_FLOAT_EQ(engine.unscaledDeltaTime(), 1.0f / 60);
    // Two frames at half speed add 2 * 0.5 / 60 = 1/60 s of game time, while real time advances
    // the full 2/60 s.
    EXPECT_NEAR(engine.time(), 1.0 / 60, 1e-9);
    EXPECT_NEAR(engine.realTime(), 2.0 / 60, 1e-9);
}

}  // namespace
}  // namespace quorp::engine_test
