// A sequence belongs to the component it is a member of: awaited from another component, it still
// runs on its own and ends with it, and the awaiting one goes on without it.
#include <stdexcept>
#include <string>

#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"

namespace quorp::engine_test {
namespace {

// Lambdas cannot be sequences: their captures live in the closure, not in the coroutine frame.
using CapturingClosure = decltype([count = 0] { return count; });
// Both const and non-const closures are checked. A coroutine lambda that suspends would reach its
// captured count through the closure, which may be gone by the time it resumes.
static_assert(!SequenceOwner<const CapturingClosure&>);
static_assert(!SequenceOwner<CapturingClosure&>);

// Flyer provides the awaited sequence and Launcher the one that awaits it, each writing into the
// same log with the frame number. That makes it visible which component's sequence finished, when,
// and whether the other carried on. The tests vary the order of the elements, then destroy or stop
// one side in mid-flight.
struct Flyer : Component {
    std::vector<std::string>* log = nullptr;
    int steps = 0;
    Sequence Fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Each round waits before it counts, so Fly(3) started before frame 1 lands in frame
            // 3.
            co_await NextFrame{};
            ++steps;
        }
        log->push_back("landed " + std::to_string(engine().frameCount()));
    }
};
static_assert(SequenceOwner<Flyer&>);
// Constness alone decides here: the same component type qualifies through a non-const reference.
static_assert(!SequenceOwner<const Flyer&>);

struct Launcher : Component {
    std::vector<std::string>* log = nullptr;
    Sequence Launch(Flyer& flyer, int frames) {
        // The line after this runs in the same step in which the flight lands, or in the next
        // frame if the flyer is destroyed first.
        co_await flyer.Fly(frames);
        log->push_back("launcher goes on " + std::to_string(engine().frameCount()));
    }
};

class SequenceOwnership : public EngineTest {
  protected:
    std::vector<std::string> log;
    Element* launcherElement = nullptr;
    Element* flyerElement = nullptr;
    Launcher* launcher = nullptr;
    Flyer* flyer = nullptr;

    // Only the creation order of the elements changes; the components are attached in the same
    // order either way. Each call adds new elements and repoints the members, so a second call
    // leaves the earlier pair in the engine.
    void Build(bool flyerFirst) {
        if (flyerFirst) flyerElement = &Add("Flyer");
        launcherElement = &Add("Launcher");
        if (!flyerFirst) flyerElement = &Add("Flyer");
        launcher = &Attach<Launcher>(*launcherElement);
        flyer = &Attach<Flyer>(*flyerElement);
        launcher->log = flyer->log = &log;
    }
};

TEST_F(SequenceOwnership, AnAwaitedSequenceRunsOnItsOwnComponentAndResumesTheAwaitingOneInItsStep) {
    for (const bool flyerFirst : {false, true}) {
        log.clear();
        Build(flyerFirst);
        launcher->StartSequence(launcher->Launch(*flyer, 3));
        // StartSequence runs Launch as far as its co_await, which already puts the flight on the
        // flyer, so both components count one sequence before any frame.
        EXPECT_EQ(flyer->runningSequences(), 1u);
        EXPECT_EQ(launcher->runningSequences(), 1u);
        RunFrames(3);
        // Read from the engine because the rounds share it: the first lands in frame 3 and the
        // second in frame 6.
        const auto frame = std::to_string(engine.frameCount());
        EXPECT_EQ(log, (std::vector<std::string>{"landed " + frame, "launcher goes on " + frame}))
            << "flyer created first: " << flyerFirst;
        EXPECT_EQ(launcher->runningSequences() + flyer->runningSequences(), 0u);
    }
}

struct Interruption {
    const char* what;
    enum class Kind { DestroyFlyer, DestroyLauncher, StopLaunch } kind;
    std::vector<std::string> log;  // after 5 frames; the flight takes 3
};

class SequenceOwnershipInterrupted : public SequenceOwnership,
                                     public ::testing::WithParamInterface<Interruption> {};

TEST_P(SequenceOwnershipInterrupted, TheFlightEndsWithItsOwnComponentOnly) {
    const Interruption& c = GetParam();
    Build(false);
    const SequenceId launch = launcher->StartSequence(launcher->Launch(*flyer, 3));
    // One of the flight's three steps is done, so the interruption falls in the middle of it.
    RunFrames(1);
    switch (c.kind) {
        case Interruption::Kind::DestroyFlyer:
            engine.Destroy(*flyerElement);
            break;
        case Interruption::Kind::DestroyLauncher:
            engine.Destroy(*launcherElement);
            break;
        case Interruption::Kind::StopLaunch:
            launcher->StopSequence(launch);
            break;
    }
    // This reaches frame 5, past the landing due in frame 3, so an entry that should not appear
    // would have had time to.
    RunFrames(4);
    EXPECT_EQ(log, c.log) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, SequenceOwnershipInterrupted,
    ::testing::Values(Interruption{"the flyer destroyed: the launcher goes on in the next frame",
                                   Interruption::Kind::DestroyFlyer,
                                   {"launcher goes on 2"}},
                      Interruption{"the launcher destroyed: the flyer still lands",
                                   Interruption::Kind::DestroyLauncher,
                                   {"landed 3"}},
                      Interruption{"the launch stopped: the flyer still lands",
                                   Interruption::Kind::StopLaunch,
                                   {"landed 3"}}),
    quorp::testing::CaseName());

TEST_F(SequenceOwnership, AnotherComponentsSequenceIsStartedOnThatComponentOnly) {
    Build(false);
    // The flight belongs to the flyer, so the launcher refuses it, and the refusal must leave
    // nothing running on either component.
    EXPECT_THROW(launcher->StartSequence(flyer->Fly(1)), std::logic_error);
    EXPECT_EQ(launcher->runningSequences() + flyer->runningSequences(), 0u);
}

}  // namespace
}  // namespace quorp::engine_test
