// State declared in a class's Describe table, read back from a live component by its class.
#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/component_registry.h"
#include "engine/describe.h"

namespace quorp {
namespace {

// Declares one state of each kind the test reads: bool, int, float, string and a value computed by
// a method.
class Gauge : public Component {
  public:
    static void Describe(Describer<Gauge>& d) {
        d.State("Locked", &Gauge::Locked);
        d.State("Count", &Gauge::Count);
        d.State("Level", &Gauge::Level);
        d.State("Word", &Gauge::Word);
        // A const method in place of a field, so the value is worked out at each read: Count 7
        // gives 14.
        d.State("Twice", &Gauge::twice);
    }
    bool Locked = true;
    int Count = 3;
    float Level = 0.5f;
    std::string Word = "chat";
    int twice() const { return 2 * Count; }
};

// Registered without any state, to tell an empty state list from the null that an unregistered
// class gets.
class Plain : public Component {
  public:
    static void Describe(Describer<Plain>&) {}
};

TEST(DescribeState, ALiveComponentsClassReadsItsDeclaredState) {
    ComponentRegistry registry;
    registry.Register<Gauge>("Gauge");
    registry.Register<Plain>("Plain");
    Gauge gauge;
    // Changed from its default of 3 after the class was registered, so reading 7 and 14 shows that
    // the values come from this object.
    gauge.Count = 7;
    const ComponentClass* described = registry.ClassOf(gauge);
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->name, "Gauge");
    std::vector<std::pair<std::string, StateValue>> read;
    // The vectors are compared in order, so the fields must come out as Describe declared them.
    for (const StateField& field : described->state) read.emplace_back(field.name, field.read(gauge));
    const std::vector<std::pair<std::string, StateValue>> expected = {
        {"Locked", true}, {"Count", 7}, {"Level", 0.5f}, {"Word", std::string("chat")}, {"Twice", 14}};
    EXPECT_EQ(read, expected);

    Plain plain;
    ASSERT_NE(registry.ClassOf(plain), nullptr);
    EXPECT_TRUE(registry.ClassOf(plain)->state.empty());
    class Unregistered : public Component {};
    EXPECT_EQ(registry.ClassOf(Unregistered{}), nullptr);
}

}  // namespace
}  // namespace quorp
