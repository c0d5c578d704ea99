// Contacts: a collider entering a trigger is reported once per entry.
#include "tests/engine/engine_fixture.h"

namespace quorp::engine_test {
namespace {

// A component records what the engine reports to it while each test moves or activates a collider
// and then runs frames. An overlap counts only once a frame has run after the change, so the tests
// place, run and then compare the record. Elements are compared by address, in order of entry.
struct Catcher : Component {
    std::vector<Element*> entered;
    void OnTriggerEnter(Element& other) override { entered.push_back(&other); }
};

TEST_F(EngineTest, ColliderEnteringATriggerFiresOnceUntilItLeaves) {
    Element& counter = Add("Counter", nullptr, {0, 800}, {200, 200});
    counter.trigger = true;
    Catcher& catcher = Attach<Catcher>(counter);
    Element& star = Add("Star", nullptr, {0, 0}, {50, 50});
    star.collider = true;

    RunFrames(1);
    EXPECT_TRUE(catcher.entered.empty());
    // The star now spans y 725 to 775, inside the counter's 700 to 900. Three frames of overlap
    // must still give one entry.
    star.SetWorldPosition({0, 750});  // inside
    RunFrames(3);
    EXPECT_EQ(catcher.entered, std::vector<Element*>{&star});

    star.SetWorldPosition({0, 0});  // out, then in again
    RunFrames(1);
    star.SetWorldPosition({60, 820});
    RunFrames(1);
    EXPECT_EQ(catcher.entered, (std::vector<Element*>{&star, &star}));
}

TEST_F(EngineTest, InactiveVolumesMakeNoContact) {
    Element& counter = Add("Counter", nullptr, {}, {200, 200});
    counter.trigger = true;
    Catcher& catcher = Attach<Catcher>(counter);
    Element& holder = Add("Holder");
    Element& star = Add("Star", &holder, {}, {50, 50});
    star.collider = true;
    // The star's own flag stays on; its inactive parent alone takes it out of contact.
    holder.SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(catcher.entered.empty());
    holder.SetActive(true);  // shown where it already overlaps: that is an entry
    RunFrames(2);
    EXPECT_EQ(catcher.entered, std::vector<Element*>{&star});
}

}  // namespace
}  // namespace quorp::engine_test
