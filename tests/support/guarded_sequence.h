#pragma once
// A component whose suspended sequence and pending delayed call hold guards that write into a
// component as they go: ending them after that component's members are destroyed is a use after
// free, and shows in the journal as a guard released after "component destroyed".
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace quorp::testing {

class GuardedSequence : public Component {
  public:
    std::vector<std::string>* journal = nullptr;  // outlives the component
    GuardedSequence* touched = this;              // the component the guards write into
    std::vector<std::string> notes{"held"};       // heap memory the guards write as they go

    ~GuardedSequence() override { journal->push_back("component destroyed"); }

    // A sequence suspended for ever inside a guard, and a delayed call far off that holds one.
    void Arm() {
        StartSequence(HoldForEver());
        InvokeAfter([guard = std::make_shared<Guard>(*touched, "delayed call")] {}, 1000);
    }

  private:
    struct Guard {
        GuardedSequence& owner;
        const char* what;
        ~Guard() {
            owner.notes.push_back(what);
            owner.journal->push_back(std::string(what) + " released");
        }
    };
    Sequence HoldForEver() {
        const Guard guard{*touched, "sequence"};
        for (;;) co_await NextFrame{};
    }
};

// Every guard went before any component did.
inline bool GuardsWentFirst(const std::vector<std::string>& journal) {
    const auto firstDestroyed = std::find(journal.begin(), journal.end(), "component destroyed");
    return std::none_of(firstDestroyed, journal.end(),
                        [](const std::string& entry) { return entry.ends_with(" released"); });
}

inline long Released(const std::vector<std::string>& journal) {
    return std::count_if(journal.begin(), journal.end(),
                         [](const std::string& entry) { return entry.ends_with(" released"); });
}

}  // namespace quorp::testing
