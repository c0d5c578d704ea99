// Whether the engine needs frames: true while anything moves or waits on frames, false on a still
// tree, and false only once the last frame has drawn the motion's end. A wait on time is no motion:
// it tells when it comes due, and the clocks may pass still time up to it.
#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"

namespace quorp::engine_test {
namespace {

// Moves for a few of its own frames, then switches itself off.
struct Spinner : Component {
    int updates = 0;
    void Update(float) override {
        if (++updates == 4) element().SetActive(false);
    }
};

// Its Update only watches for a flag set inside a frame.
struct Watcher : Component {
    bool asked = false;
    // Clearing the flag makes a request last for one frame: the update it asked for takes it back.
    void Update(float) override { asked = false; }
    // Spinner does not override this and is expected to need frames for as long as it is active;
    // here the answer follows the flag.
    bool UpdateNeedsFrames() const override { return asked; }
};

struct Mover : Component {
    bool done = false;
    Element* picture = nullptr;  // with an image and a text

    Sequence AfterGameTime(float seconds) {
        co_await WaitForSeconds{seconds};
        done = true;
    }
    Sequence AfterRealTime(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        done = true;
    }
    // Waits one frame per turn of the loop, so AfterFrames(3) sets done in the third frame after
    // its start. With 0 it would finish without waiting.
    Sequence AfterFrames(int frames) {
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        done = true;
    }
    // Resumes once the frame is drawn, so that frame still shows the picture. Hiding it then calls
    // for a second frame, which is why its case counts two.
    Sequence AfterTheDrawing() {
        co_await EndOfFrame{};
        picture->SetActive(false);
        done = true;
    }
    Sequence UntilFrame(std::int64_t frame) {
        // The condition captures this and the frame number, so the component has to live as long
        // as the wait. Setup draws frame 1, so UntilFrame(6) holds in frame 6, five frames later.
        co_await WaitUntil{[this, frame] { return engine().frameCount() >= frame; }};
        done = true;
    }
    // Finishes in the frame where the other component's sequence ends: awaiting it adds no frame,
    // so its three frames are the total. Each Mover sets its own done.
    Sequence AwaitingAnother(Mover& other) {
        co_await other.AfterFrames(3);
        done = true;
    }
    Sequence Forever() {
        for (;;) co_await NextFrame{};
    }
};

// One row of the motion test. The outer lambdas capture nothing, which lets them convert to plain
// function pointers; what they touch comes through the engine and mover arguments.
struct MotionCase {
    const char* what;
    void (*start)(Engine& engine, Mover& mover);
    // An exact count: one too many fails the check before a frame, one too few fails the check
    // after the last.
    int frames;  // frames drawn before the tree is still again
    bool (*ended)(const Mover& mover);
};

bool Done(const Mover& mover) {
    return mover.done;
}

Element& Child(Mover& mover, const char* name) {
    return mover.element().AddChild(std::make_unique<Element>(name));
}

const MotionCase kMotions[] = {
    {"an image fade of half a second",
     [](Engine& engine, Mover& mover) { engine.FadeImage(*mover.picture, 0, 0.5f); }, 30,
     [](const Mover& mover) { return mover.picture->image->fadeAlpha == 0; }},
    {"a label fade in real time at half speed",
     [](Engine& engine, Mover& mover) {
         // Half speed would stretch 0.25 s of game time to 0.5 s, or 30 frames. The last argument
         // of FadeText picks real time, so 15 frames are expected.
         engine.timeScale = 0.5f;
         engine.FadeText(*mover.picture, 0, 0.25f, true);
     },
     15, [](const Mover& mover) { return mover.picture->text->fadeAlpha == 0; }},
    {"a group fade", [](Engine& engine, Mover& mover) { engine.FadeGroup(mover.element(), 0.5f, 0.25f); }, 15,
     [](const Mover& mover) { return mover.element().groupOpacity == 0.5f; }},
    {"a fade of no time", [](Engine& engine, Mover& mover) { engine.FadeImage(*mover.picture, 0, 0); }, 0,
     [](const Mover& mover) { return mover.picture->image->fadeAlpha == 0; }},
    {"a fade on an inactive element",
     [](Engine& engine, Mover& mover) {
         mover.picture->SetActive(false);
         engine.FadeImage(*mover.picture, 0, 0.25f);
     },
     15, [](const Mover& mover) { return mover.picture->image->fadeAlpha == 0; }},
    {"three next frames", [](Engine&, Mover& mover) { mover.StartSequence(mover.AfterFrames(3)); }, 3, Done},
    {"a change made after the drawing",
     [](Engine&, Mover& mover) { mover.StartSequence(mover.AfterTheDrawing()); }, 2, Done},
    {"a condition waited for", [](Engine&, Mover& mover) { mover.StartSequence(mover.UntilFrame(6)); }, 5,
     Done},
    {"a sequence awaiting another component's",
     [](Engine&, Mover& mover) {
         Mover& other = static_cast<Mover&>(Child(mover, "Other").AddComponent(std::make_unique<Mover>()));
         mover.StartSequence(mover.AwaitingAnother(other));
     },
     3, Done},
    {"a sequence stopped before its wait ends",
     [](Engine&, Mover& mover) { mover.StopSequence(mover.StartSequence(mover.Forever())); }, 0,
     [](const Mover& mover) { return mover.runningSequences() == 0; }},
    {"an Update of its own until its element is switched off",
     [](Engine&, Mover& mover) { Child(mover, "Spinner").AddComponent(std::make_unique<Spinner>()); }, 4,
     [](const Mover& mover) { return !mover.element().FindDescendant("Spinner")->activeSelf(); }},
    {"an Update that watches for a flag",
     [](Engine&, Mover& mover) { Child(mover, "Watcher").AddComponent(std::make_unique<Watcher>()); }, 1,
     [](const Mover&) { return true; }},
    {"a component waiting on an inactive element",
     [](Engine&, Mover& mover) {
         Element& off = Child(mover, "Off");
         // Switched off before the Spinner is added, so its Update gets no turn and zero frames
         // are expected.
         off.SetActive(false);
         off.AddComponent(std::make_unique<Spinner>());
     },
     0, [](const Mover& mover) { return !mover.element().FindDescendant("Off")->components().empty(); }},
    {"a posted event", [](Engine& engine, Mover& mover) { engine.Post([&mover] { mover.done = true; }); }, 1,
     Done},
    {"a destroy, drawn once more without the element",
     [](Engine& engine, Mover& mover) { engine.Destroy(*mover.picture); }, 2,
     [](const Mover& mover) { return mover.element().children().empty(); }},
};

class NeedsFramesTest : public EngineTest, public ::testing::WithParamInterface<MotionCase> {};

// Settles the tree, starts the motion, then checks the need before each frame and after the last.
// The end state is checked too, so an engine that merely gave up early would fail.
TEST_P(NeedsFramesTest, WhileTheMotionRunsAndNotAfter) {
    const MotionCase& c = GetParam();
    Mover& mover = Attach<Mover>(Add("Mover"));
    mover.picture = &Add("Picture", &mover.element());
    mover.picture->image.emplace();
    mover.picture->text.emplace();
    // The new elements need a frame of their own; drawn here, it does not count towards the case.
    RunFrames(1);
    ASSERT_FALSE(engine.NeedsFrames()) << "a still tree";
    c.start(engine, mover);
    for (int frame = 1; frame <= c.frames; ++frame) {
        ASSERT_TRUE(engine.NeedsFrames()) << "before frame " << frame;
        RunFrames(1);
    }
    EXPECT_FALSE(engine.NeedsFrames()) << "after " << c.frames << " frames";
    EXPECT_TRUE(c.ended(mover));
}

INSTANTIATE_TEST_SUITE_P(Motions, NeedsFramesTest, ::testing::ValuesIn(kMotions), quorp::testing::CaseName());

class NeedsFramesFixture : public EngineTest {
  protected:
    Mover& StillMover() {
        Mover& mover = Attach<Mover>(Add("Mover"));
        mover.picture = &Add("Picture", &mover.element());
        mover.picture->image.emplace();
        mover.picture->text.emplace();
        RunFrames(1);
        return mover;
    }
};

struct TimedCase {
    const char* what;
    void (*start)(Engine& engine, Mover& mover);
    double dueIn;  // real seconds
};

const TimedCase kTimedWaits[] = {
    {"a wait of game time", [](Engine&, Mover& mover) { mover.StartSequence(mover.AfterGameTime(0.25f)); },
     0.25},
    {"a wait of game time at half speed",
     [](Engine& engine, Mover& mover) {
         // Game time runs at half speed, so 0.25 s of it takes 0.25 / 0.5 = 0.5 real seconds.
         engine.timeScale = 0.5f;
         mover.StartSequence(mover.AfterGameTime(0.25f));
     },
     0.5},
    {"a wait of real time at half speed",
     [](Engine& engine, Mover& mover) {
         engine.timeScale = 0.5f;
         mover.StartSequence(mover.AfterRealTime(0.25f));
     },
     0.25},
    {"a delayed call of a minute",
     [](Engine&, Mover& mover) { mover.InvokeAfter([&mover] { mover.done = true; }, 60); }, 60},
    {"the earlier of two waits",
     [](Engine&, Mover& mover) {
         // Started first but due later, and its empty call leaves done alone. The 0.5 s wait must
         // be the one reported and the one that sets done.
         mover.InvokeAfter([] {}, 2);
         mover.StartSequence(mover.AfterGameTime(0.5f));
     },
     0.5},
};

class WaitOnTimeTest : public NeedsFramesFixture, public ::testing::WithParamInterface<TimedCase> {};

// The due time counts from now, so passing still time shortens it. For the minute's call, 60 s
// less one frame passes at once, and one drawn frame does the rest.
TEST_P(WaitOnTimeTest, NeedsNoFramesButComesDueAfterTheStillTime) {
    const TimedCase& c = GetParam();
    Mover& mover = StillMover();
    ASSERT_FALSE(engine.NextWaitDueIn());
    c.start(engine, mover);
    EXPECT_FALSE(engine.NeedsFrames());
    ASSERT_TRUE(engine.NextWaitDueIn());
    EXPECT_NEAR(*engine.NextWaitDueIn(), c.dueIn, 1e-6);
    // Still until one step before it is due; the frame of that step serves it.
    engine.PassStillTime(c.dueIn - kFrame);
    EXPECT_NEAR(*engine.NextWaitDueIn(), kFrame, 1e-6);
    EXPECT_FALSE(mover.done);
    RunFrames(1);
    EXPECT_TRUE(mover.done);
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitOnTimeTest, ::testing::ValuesIn(kTimedWaits), quorp::testing::CaseName());

// At scale 0 the game clock never reaches the wait, so there is no due time at all rather than a
// huge one. A real-time wait started beside it is still reported, at 1 s.
TEST_F(NeedsFramesFixture, GameTimeThatStandsStillBringsNoWaitDue) {
    Mover& mover = StillMover();
    engine.timeScale = 0;
    mover.StartSequence(mover.AfterGameTime(1));
    EXPECT_FALSE(engine.NextWaitDueIn());
    mover.StartSequence(mover.AfterRealTime(1));
    EXPECT_NEAR(*engine.NextWaitDueIn(), 1, 1e-6);
}

TEST_F(EngineTest, AWatchingUpdateNeedsTheFrameItAsksFor) {
    Watcher& watcher = Attach<Watcher>(Add("Watcher"));
    RunFrames(2);
    ASSERT_FALSE(engine.NeedsFrames());
    // Set between frames, so the engine must ask the component afresh rather than remember its
    // answer from the last frame.
    watcher.asked = true;
    EXPECT_TRUE(engine.NeedsFrames());
    RunFrames(1);
    EXPECT_FALSE(engine.NeedsFrames());
}

}  // namespace
}  // namespace quorp::engine_test
