// Destroying elements: deferred to the end of the frame, and nothing of theirs resumes after.
#include <functional>
#include <string>

#include "tests/engine/engine_fixture.h"

namespace quorp::engine_test {
namespace {

// Writes each callback, tick and delayed call to a log the test owns, so one comparison checks
// both what ran and in which order.
struct Tracked : Component {
    // Must be set before any sequence, delayed call or destruction runs, as every method here
    // writes through it unchecked.
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override { log->push_back("OnDestroy " + element().name); }
    Sequence Tick() {
        // Has no end of its own, so only the end of its component can stop the ticks.
        for (;;) {
            co_await NextFrame{};
            log->push_back("tick " + element().name);
        }
    }
    void Called() { log->push_back("called " + element().name); }
    Sequence DestroyOwnElementThenWait() {
        co_await NextFrame{};
        engine().Destroy(element());
        log->push_back("after destroy");
        co_await EndOfFrame{};
        // Reaching this line would put "never" in the log and fail the comparison: the element is
        // destroyed at the end of the frame and the wait is not resumed.
        log->push_back("never");
    }
};

TEST_F(EngineTest, DestroyEndsSequencesAndDelayedCallsWithoutResumingThem) {
    std::vector<std::string> log;
    Element& doomed = Add("Doomed");
    Tracked& tracked = Attach<Tracked>(doomed);
    tracked.log = &log;
    tracked.StartSequence(tracked.Tick());
    // Half a second is 30 frames. The call is still pending when the element is destroyed after
    // one frame, and the 60 frames run later go well past its due time.
    tracked.Invoke(&Tracked::Called, 0.5f);
    RunFrames(1);
    ASSERT_EQ(log, std::vector<std::string>{"tick Doomed"});

    engine.Destroy(doomed);
    RunFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"tick Doomed", "OnDestroy Doomed"}));
    EXPECT_TRUE(engine.screens().empty());
}

// Destroy is called from a sequence that another one awaits. The running body may finish and log
// "closed", but the awaiting sequence, the ticking one and the delayed call must all stay silent,
// even within that same frame.
TEST_F(EngineTest, ASequenceThatDestroysItsElementStopsTheRestOfItsComponentAtOnce) {
    struct Pair : Tracked {
        Sequence Closing() {
            co_await NextFrame{};
            engine().Destroy(element());
            log->push_back("closed");
        }
        Sequence Awaiting() {
            co_await Closing();
            log->push_back("after close");
        }
    };
    std::vector<std::string> log;
    Pair& pair = Attach<Pair>(Add("Doomed"));
    pair.log = &log;
    pair.StartSequence(pair.Awaiting());
    pair.StartSequence(pair.Tick());
    // With no delay the call would come due at once, so its absence from the log shows that
    // closing stopped it before the element was removed.
    pair.Invoke(&Tracked::Called, 0.f);
    RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"closed", "OnDestroy Doomed"}));
}

TEST_F(EngineTest, CallbacksFromOutsideTheFrameStopWithTheirComponent) {
    std::vector<std::string> log;
    Tracked& tracked = Attach<Tracked>(Add("Asker"));
    tracked.log = &log;
    // As a fetched file or an ad event would, the callbacks arrive after the component asked.
    std::function<void(int)> beforeClose =
        tracked.WhileAlive([&](int n) { log.push_back(std::to_string(n)); });
    // Both copies are made while the component is alive, so the check for life has to happen at
    // each call and not when the callback is copied.
    std::function<void(int)> afterClose = beforeClose;
    std::function<void(int)> afterDestroy = beforeClose;
    beforeClose(1);
    engine.Destroy(tracked.element());
    afterClose(2);  // closing: the element goes at the end of the frame
    RunFrames(1);
    // The lambda writes to the test's own log, which still exists, so a call let through would
    // show up as "3".
    afterDestroy(3);  // the component is gone; the callback must not touch it
    EXPECT_EQ(log, (std::vector<std::string>{"1", "OnDestroy Asker"}));
}

TEST_F(EngineTest, DestroyedElementIsFoundByTagUntilTheFrameEnds) {
    struct Closer : Component {
        Element** found = nullptr;
        void Update(float) override {
            // Acts only until the lookup has succeeded, so a later update would not destroy the
            // screen again or replace the result.
            if (*found) return;
            // The button sits under the dialog, so this component closes the tree that contains it
            // while its own Update is still running.
            engine().Destroy(element().screen());
            *found = engine().FindWithTag("Dialog");  // code after a close still runs
        }
    };
    Element& dialog = Add("Dialog");
    dialog.tag = "Dialog";
    Element* found = nullptr;
    Attach<Closer>(Add("Button", &dialog)).found = &found;
    RunFrames(1);
    EXPECT_EQ(found, &dialog);
    EXPECT_EQ(engine.FindWithTag("Dialog"), nullptr);
    EXPECT_TRUE(engine.screens().empty());
}

TEST_F(EngineTest, OnDestroyRunsOnceInTreeOrder) {
    std::vector<std::string> log;
    Element& screen = Add("Screen");
    Element& first = Add("First", &screen);
    Element& second = Add("Second", &screen);
    for (Element* e : {&screen, &first, &second}) Attach<Tracked>(*e).log = &log;
    // Destroyed first, yet logged last: the expected order is that of the tree, parent before
    // children and siblings as added, not that of the Destroy calls. The repeated calls add no
    // second entry.
    engine.Destroy(second);  // inside the screen's subtree: goes with it
    engine.Destroy(screen);
    engine.Destroy(screen);
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"OnDestroy Screen", "OnDestroy First", "OnDestroy Second"}));
}

// Destroying its own element does not cut the sequence short in mid-step. "after destroy" is
// logged before OnDestroy, and the following EndOfFrame wait is where it ends.
TEST_F(EngineTest, SequenceThatDestroysItsOwnElementGoesOnUntilItsNextWait) {
    std::vector<std::string> log;
    Element& element = Add("Self");
    Tracked& tracked = Attach<Tracked>(element);
    tracked.log = &log;
    tracked.StartSequence(tracked.DestroyOwnElementThenWait());
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"after destroy", "OnDestroy Self"}));
}

TEST_F(EngineTest, CancelInvokeDropsPendingCalls) {
    std::vector<std::string> log;
    Tracked& tracked = Attach<Tracked>(Add("Caller"));
    tracked.log = &log;
    tracked.Invoke(&Tracked::Called, 1);
    EXPECT_TRUE(tracked.IsInvoking());
    // One second is 60 frames of 1/60 s, so nothing may have run after 59 and the call must come
    // on the next.
    RunFrames(59);
    EXPECT_TRUE(log.empty());
    RunFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"called Caller"});
    EXPECT_FALSE(tracked.IsInvoking());

    // Due after about 6 frames, so the 60 run below would show a call that CancelInvoke had
    // missed. The log keeps its single earlier entry.
    tracked.Invoke(&Tracked::Called, 0.1f);
    tracked.CancelInvoke();
    RunFrames(60);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace quorp::engine_test
