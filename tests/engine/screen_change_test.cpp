// Changing screens: every screen not kept alive goes at the end of the frame.
#include <fstream>

#include "tests/engine/engine_fixture.h"

namespace quorp::engine_test {
namespace {

TEST_F(EngineTest, ChangeScreenKeepsOnlyTheScreensKeptAlive) {
    std::ofstream(folder.path() / "Next.xml") << R"(<template name="Next">
  <element name="Next" tag="Next" size="1080 1920"/>
</template>)";
    Element& kept = Add("Kept");
    Element& inner = Add("Inner", &kept);
    engine.KeepAlive(inner);  // keeps its whole screen
    Element& old = Add("Old");
    old.tag = "Old";

    Element& next = engine.ChangeScreen("Next");
    EXPECT_EQ(next.templateName, "Next");
    EXPECT_EQ(engine.FindWithTag("Old"), &old);  // until the frame ends
    RunFrames(1);
    EXPECT_EQ(engine.screens(), (std::vector<Element*>{&kept, &next}));
}

}  // namespace
}  // namespace quorp::engine_test
