// Ending a session (restart, crash) ends every sequence and delayed call of the app before any
// component goes.
#include <gtest/gtest.h>

#include "tests/headless/sample_session.h"
#include "tests/support/guarded_sequence.h"

namespace quorp {
namespace {

using testing::GuardedSequence;

TEST(HeadlessSessionEnd, RestartAndCrashEndSequencesBeforeTheirComponents) {
    for (const bool crash : {false, true}) {
        testing::SampleSession sample;
        std::vector<std::string> journal;
        Element& holder =
            sample.session.engine().root().child(0).AddChild(std::make_unique<Element>("Holder"));
        auto& guarded =
            static_cast<GuardedSequence&>(holder.AddComponent(std::make_unique<GuardedSequence>()));
        guarded.journal = &journal;
        guarded.Arm();
        sample.Frames(1);

        if (crash) {
            sample.session.Crash();
        } else {
            ASSERT_TRUE(sample.session.Quit().ok());
        }
        sample.session.Boot();  // as the driver's restart and crash do
        EXPECT_EQ(testing::Released(journal), 2) << "crash: " << crash;
        EXPECT_TRUE(testing::GuardsWentFirst(journal)) << "crash: " << crash;
    }
}

class PauseJournal : public Component {
  public:
    void OnApplicationPause(bool paused) override { pauses->push_back(paused); }
    std::vector<bool>* pauses = nullptr;
};

// A phone sends an app to the background before it ends it, so a normal quit does too (once), and
// a crash does not.
TEST(HeadlessSessionEnd, QuittingGoesToTheBackgroundFirstAndCrashingDoesNot) {
    enum class End { Quit, QuitFromBackground, Crash };
    const std::pair<End, std::vector<bool>> cases[] = {
        {End::Quit, {true}},
        {End::QuitFromBackground, {true}},
        {End::Crash, {}},
    };
    for (const auto& [end, expected] : cases) {
        testing::SampleSession sample;
        std::vector<bool> pauses;
        Element& holder =
            sample.session.engine().root().child(0).AddChild(std::make_unique<Element>("Holder"));
        static_cast<PauseJournal&>(holder.AddComponent(std::make_unique<PauseJournal>())).pauses = &pauses;
        if (end == End::QuitFromBackground) {
            sample.session.GoToBackground();
            sample.Frames(1);
        }
        if (end == End::Crash) {
            sample.session.Crash();
        } else {
            ASSERT_TRUE(sample.session.Quit().ok());
        }
        EXPECT_EQ(pauses, expected) << static_cast<int>(end);
    }
}

}  // namespace
}  // namespace quorp
