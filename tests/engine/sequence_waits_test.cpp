// Timed sequences on the fixed 1/60 s clock: when each kind of wait resumes.
#include <stdexcept>
#include <string>

#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"

namespace quorp::engine_test {
namespace {

// Host gathers one short sequence for each kind of wait, and the tests start them and step the
// clock frame by frame. A sequence leaves its trace in resumedAt or in the log, usually with the
// frame number, so expectations can name the exact frame. The first part checks timed waits
// against a table. The rest covers frame waits, conditions, rendering order, nested sequences,
// stopping, inactive elements and exceptions.
struct Host : Component {
    std::vector<std::string> log;
    std::int64_t resumedAt = -1;  // frame in which the sequence went past its wait
    int checks = 0;               // of the WaitUntil condition
    bool open = false;            // what the WaitUntil condition waits for

    std::string Frame() const { return std::to_string(engine().frameCount()); }

    Sequence AfterGameTime(float seconds) {
        co_await WaitForSeconds{seconds};
        resumedAt = engine().frameCount();
    }
    Sequence AfterRealTime(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        resumedAt = engine().frameCount();
    }
    Sequence AfterNextFrame() {
        co_await NextFrame{};
        resumedAt = engine().frameCount();
    }
    Sequence BeforeAndAfterAFrame() {
        log.push_back("before");
        co_await NextFrame{};
        log.push_back("after");
    }
    Sequence LogEveryFrame() {
        // This has no end of its own; the wait in each round is what returns control to the
        // engine.
        for (;;) {
            log.push_back(Frame());
            co_await NextFrame{};
        }
    }
    Sequence UntilOpen() {
        // A capturing lambda is fine here because it is an ordinary condition and not a sequence:
        // it is called and returns, and it lives in the suspended coroutine's frame while the wait
        // lasts.
        co_await WaitUntil{[this] {
            ++checks;
            return open;
        }};
        resumedAt = engine().frameCount();
    }
    Sequence StepThenEndsOfFrames() {
        co_await NextFrame{};
        log.push_back("step");
        co_await EndOfFrame{};
        log.push_back("end of frame " + Frame());
        co_await EndOfFrame{};  // begun at the end of a frame: the end of the next one
        log.push_back("end of frame " + Frame());
    }
    Sequence Child(int frames) {
        // With 0 frames the loop body is skipped and the child finishes without suspending.
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        log.push_back("child done " + Frame());
    }
    Sequence QuickChildThenSlowChild() {
        co_await Child(0);  // ends at once: no pause
        log.push_back("quick child " + Frame());
        co_await Child(2);
        log.push_back("parent " + Frame());
    }
    Sequence AwaitChild(int frames) {
        co_await Child(frames);
        log.push_back("parent " + Frame());
    }
    Sequence StopAllThenGoOn() {
        co_await NextFrame{};
        // The current step still runs on to its next co_await, so "after stop" is logged, but that
        // wait is never resumed.
        StopAllSequences();  // frees nothing while it runs
        log.push_back("after stop");
        co_await NextFrame{};
        log.push_back("never");
    }
    Sequence ThrowAfterAFrame() {
        co_await NextFrame{};
        // The wait before it makes the exception come out of RunFrame and not out of
        // StartSequence.
        throw std::runtime_error("broken sequence");
    }
};

struct WaitCase {
    const char* what;
    float timeScale;
    // A member function pointer picks the clock, so game time and real time go through the same
    // test body.
    Sequence (Host::*start)(float);
    float seconds;
    std::int64_t resumedAt;
};

class SequenceWaitTest : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SequenceWaitTest, ResumesInTheFrameWhereTheClockReachesTheWait) {
    const WaitCase& c = GetParam();
    Host& host = Attach<Host>(Add("Host"));
    engine.timeScale = c.timeScale;
    host.StartSequence((host.*c.start)(c.seconds));
    // Stops one frame short to prove that the wait does not end early; the single frame after it
    // proves that it does not end late. For a case due in frame 1 this runs no frames.
    RunFrames(static_cast<int>(c.resumedAt) - 1);
    EXPECT_EQ(host.resumedAt, -1) << c.what;
    RunFrames(1);
    EXPECT_EQ(host.resumedAt, c.resumedAt) << c.what;
}

// Expected frames are the wait divided by the clock's step: at half speed game time gains 0.5/60 s
// a frame, so 1 s takes 120 frames, while real time still takes 60. As a float, 0.6 lies slightly
// above 0.6, so that row also checks that rounding does not push 36 frames to 37. A wait of zero
// still resumes in frame 1, not at once.
INSTANTIATE_TEST_SUITE_P(
    Waits, SequenceWaitTest,
    ::testing::Values(WaitCase{"1 s of game time", 1, &Host::AfterGameTime, 1, 60},
                      WaitCase{"1 s of game time at half speed", 0.5f, &Host::AfterGameTime, 1, 120},
                      WaitCase{"1 s of real time at half speed", 0.5f, &Host::AfterRealTime, 1, 60},
                      WaitCase{"0.6 s of game time", 1, &Host::AfterGameTime, 0.6f, 36},
                      WaitCase{"no time at all", 1, &Host::AfterGameTime, 0, 1}),
    quorp::testing::CaseName());

TEST_F(EngineTest, StartSequenceRunsAtOnceUpToTheFirstWait) {
    Host& host = Attach<Host>(Add("Host"));
    const SequenceId id = host.StartSequence(host.BeforeAndAfterAFrame());
    // No frame has run yet: the part before the first wait is executed inside StartSequence.
    EXPECT_EQ(host.log, std::vector<std::string>{"before"});
    EXPECT_TRUE(host.IsRunning(id));
    RunFrames(1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(host.IsRunning(id));
    EXPECT_EQ(host.runningSequences(), 0u);
}

TEST_F(EngineTest, NextFrameResumesOncePerFrame) {
    Host& host = Attach<Host>(Add("Host"));
    RunFrames(1);
    host.StartSequence(host.LogEveryFrame());  // between frames 1 and 2
    RunFrames(3);
    // The "1" is written at once by StartSequence, since the frame count still stands at 1. Frame
    // 2 then adds exactly one entry.
    EXPECT_EQ(host.log, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(EngineTest, WaitUntilChecksFromTheNextFrameOn) {
    Host& host = Attach<Host>(Add("Host"));
    host.StartSequence(host.UntilOpen());
    // Starting the wait does not evaluate the condition, not even once; two frames then give two
    // checks.
    EXPECT_EQ(host.checks, 0);
    RunFrames(2);
    EXPECT_EQ(host.checks, 2);
    host.open = true;
    RunFrames(1);
    // The condition turned true between frames 2 and 3, so the check in frame 3 is the first to
    // see it.
    EXPECT_EQ(host.resumedAt, 3);
}

struct OrderRenderer : Renderer {
    // Pointed at the host's own log, so that drawing and sequence steps are interleaved in one
    // list.
    std::vector<std::string>* log;
    void Render(const std::vector<DrawItem>&) override { log->push_back("render"); }
};

TEST_F(EngineTest, EndOfFrameResumesAfterRenderingTheSameFrame) {
    Host& host = Attach<Host>(Add("Host"));
    OrderRenderer renderer;
    renderer.log = &host.log;
    engine.SetRenderer(&renderer);
    host.StartSequence(host.StepThenEndsOfFrames());
    RunFrames(2);
    // Frame 1 resumes the step, draws, and then resumes the first end-of-frame wait. The second
    // such wait begins after that drawing, so it has to sit through the drawing of frame 2.
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"step", "render", "end of frame 1", "render", "end of frame 2"}));
}

TEST_F(EngineTest, AwaitedSequenceResumesItsParentInTheStepItEnds) {
    Host& host = Attach<Host>(Add("Host"));
    host.StartSequence(host.QuickChildThenSlowChild());
    // Child(0) and the parent's next line both ran inside StartSequence, in frame 0; only Child(2)
    // suspends.
    EXPECT_EQ(host.log, (std::vector<std::string>{"child done 0", "quick child 0"}));
    RunFrames(2);
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"child done 0", "quick child 0", "child done 2", "parent 2"}));
    EXPECT_EQ(host.runningSequences(), 0u);
}

TEST_F(EngineTest, StoppingAParentStopsTheSequenceItAwaits) {
    Host& host = Attach<Host>(Add("Host"));
    const SequenceId id = host.StartSequence(host.AwaitChild(1));
    host.StopSequence(id);
    // The child would have finished in frame 1, so an empty log shows that it was stopped along
    // with its parent.
    RunFrames(2);
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(host.runningSequences(), 0u);
}

TEST_F(EngineTest, SequenceThatStopsItselfEndsSafely) {
    Host& host = Attach<Host>(Add("Host"));
    const SequenceId id = host.StartSequence(host.StopAllThenGoOn());
    RunFrames(3);
    EXPECT_EQ(host.log, std::vector<std::string>{"after stop"});
    EXPECT_FALSE(host.IsRunning(id));
}

TEST_F(EngineTest, SequencesRunWhileTheirElementIsInactive) {
    Element& element = Add("Hidden");
    Host& host = Attach<Host>(element);
    RunFrames(1);
    host.StartSequence(host.AfterGameTime(0.5f));
    element.SetActive(false);
    RunFrames(30);
    // Started after frame 1, 0.5 s takes 30 frames and ends in frame 31, although the element was
    // hidden throughout.
    EXPECT_EQ(host.resumedAt, 31);
}

TEST_F(EngineTest, ExceptionEscapingASequenceLeavesTheFrame) {
    Host& host = Attach<Host>(Add("Host"));
    host.StartSequence(host.ThrowAfterAFrame());
    EXPECT_THROW(engine.RunFrame(kFrame), std::runtime_error);
    // The failed sequence is already removed when the exception reaches the caller, so the next
    // frame does not meet it again.
    EXPECT_EQ(host.runningSequences(), 0u);
    RunFrames(1);  // the engine goes on without it
}

}  // namespace
}  // namespace quorp::engine_test
