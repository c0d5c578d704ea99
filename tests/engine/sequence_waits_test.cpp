// Timed sequences on the fixed 1/60 s clock: when each kind of wait resumes.
#include <stdexcept>
#include <string>

#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"

namespace quorp::engine_test {
namespace {

struct Host : Component {
    std::vector<std::string> log;
    std::int64_t resumedAt = -1;  // frame in which the sequence went past its wait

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
};

struct WaitCase {
    const char* what;
    float timeScale;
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
    RunFrames(static_cast<int>(c.resumedAt) - 1);
    EXPECT_EQ(host.resumedAt, -1) << c.what;
    RunFrames(1);
    EXPECT_EQ(host.resumedAt, c.resumedAt) << c.what;
}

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
    auto body = [](Host& h) -> Sequence {
        h.log.push_back("before");
        co_await NextFrame{};
        h.log.push_back("after");
    };
    const SequenceId id = host.StartSequence(body(host));
    EXPECT_EQ(host.log, std::vector<std::string>{"before"});
    EXPECT_TRUE(host.IsRunning(id));
    RunFrames(1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(host.IsRunning(id));
    EXPECT_EQ(host.runningSequences(), 0u);
}

TEST_F(EngineTest, NextFrameResumesOncePerFrame) {
    Host& host = Attach<Host>(Add("Host"));
    auto body = [](Host& h) -> Sequence {
        for (;;) {
            h.log.push_back(std::to_string(h.engine().frameCount()));
            co_await NextFrame{};
        }
    };
    RunFrames(1);
    host.StartSequence(body(host));  // between frames 1 and 2
    RunFrames(3);
    EXPECT_EQ(host.log, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(EngineTest, WaitUntilChecksFromTheNextFrameOn) {
    Host& host = Attach<Host>(Add("Host"));
    int checks = 0;
    bool open = false;
    auto body = [&](Host& h) -> Sequence {
        co_await WaitUntil{[&] {
            ++checks;
            return open;
        }};
        h.resumedAt = h.engine().frameCount();
    };
    host.StartSequence(body(host));
    EXPECT_EQ(checks, 0);
    RunFrames(2);
    EXPECT_EQ(checks, 2);
    open = true;
    RunFrames(1);
    EXPECT_EQ(host.resumedAt, 3);
}

struct OrderRenderer : Renderer {
    std::vector<std::string>* log;
    void Render(const std::vector<DrawItem>&) override { log->push_back("render"); }
};

TEST_F(EngineTest, EndOfFrameResumesAfterRenderingTheSameFrame) {
    Host& host = Attach<Host>(Add("Host"));
    OrderRenderer renderer;
    renderer.log = &host.log;
    engine.SetRenderer(&renderer);
    auto body = [](Host& h) -> Sequence {
        co_await NextFrame{};
        h.log.push_back("step");
        co_await EndOfFrame{};
        h.log.push_back("end of frame " + std::to_string(h.engine().frameCount()));
        co_await EndOfFrame{};  // begun at the end of a frame: the end of the next one
        h.log.push_back("end of frame " + std::to_string(h.engine().frameCount()));
    };
    host.StartSequence(body(host));
    RunFrames(2);
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"step", "render", "end of frame 1", "render", "end of frame 2"}));
}

TEST_F(EngineTest, AwaitedSequenceResumesItsParentInTheStepItEnds) {
    Host& host = Attach<Host>(Add("Host"));
    auto child = [](Host& h, int frames) -> Sequence {
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        h.log.push_back("child done " + std::to_string(h.engine().frameCount()));
    };
    auto parent = [&](Host& h) -> Sequence {
        co_await child(h, 0);  // ends at once: no pause
        h.log.push_back("quick child " + std::to_string(h.engine().frameCount()));
        co_await child(h, 2);
        h.log.push_back("parent " + std::to_string(h.engine().frameCount()));
    };
    host.StartSequence(parent(host));
    EXPECT_EQ(host.log, (std::vector<std::string>{"child done 0", "quick child 0"}));
    RunFrames(2);
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"child done 0", "quick child 0", "child done 2", "parent 2"}));
    EXPECT_EQ(host.runningSequences(), 0u);
}

TEST_F(EngineTest, StoppingAParentStopsTheSequenceItAwaits) {
    Host& host = Attach<Host>(Add("Host"));
    auto child = [](Host& h) -> Sequence {
        co_await NextFrame{};
        h.log.push_back("child resumed");
    };
    auto parent = [&](Host& h) -> Sequence {
        co_await child(h);
        h.log.push_back("parent resumed");
    };
    const SequenceId id = host.StartSequence(parent(host));
    host.StopSequence(id);
    RunFrames(2);
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(host.runningSequences(), 0u);
}

TEST_F(EngineTest, SequenceThatStopsItselfEndsSafely) {
    Host& host = Attach<Host>(Add("Host"));
    SequenceId id = 0;
    auto body = [&](Host& h) -> Sequence {
        co_await NextFrame{};
        h.StopAllSequences();  // frees nothing while it runs
        h.log.push_back("after stop");
        co_await NextFrame{};
        h.log.push_back("never");
    };
    id = host.StartSequence(body(host));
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
    EXPECT_EQ(host.resumedAt, 31);
}

TEST_F(EngineTest, ExceptionEscapingASequenceLeavesTheFrame) {
    Host& host = Attach<Host>(Add("Host"));
    auto body = [](Host&) -> Sequence {
        co_await NextFrame{};
        throw std::runtime_error("broken sequence");
    };
    host.StartSequence(body(host));
    EXPECT_THROW(engine.RunFrame(kFrame), std::runtime_error);
    EXPECT_EQ(host.runningSequences(), 0u);
    RunFrames(1);  // the engine goes on without it
}

}  // namespace
}  // namespace quorp::engine_test
