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

}  // namespace
}  // namespace quorp
