#include "game/screens/puzzle/count_up_down.h"

#include <string>

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/sequence.h"

namespace quorp {

void CountUpDown::Describe(Describer<CountUpDown>& d) {
    d.Value("Duration", &CountUpDown::Duration);
    d.State("ActualStars", &CountUpDown::ActualStars);
    d.State("EndStars", &CountUpDown::EndStars);
}

// Two counts may run at once on the same fields: whichever finds the goal reached first resets
// them, which ends the other at its next step.
Sequence CountUpDown::UpStars(int Amount) {
    while (ActualStars < EndStars) {
        ActualStars += Amount;
        WriteLabel();
        co_await WaitForSeconds{Duration};
    }
    ActualStars = 0;
    EndStars = 0;
}

Sequence CountUpDown::DownStars(int Amount) {
    while (EndStars < ActualStars) {
        ActualStars -= Amount;
        WriteLabel();
        co_await WaitForSeconds{Duration};
    }
    ActualStars = 0;
    EndStars = 0;
}

void CountUpDown::LaunchUpStars() {
    StartSequence(UpStars(Amount));
}

void CountUpDown::LaunchDownStars() {
    StartSequence(DownStars(Amount));
}

void CountUpDown::WriteLabel() {
    if (element().text) element().text->text = std::to_string(ActualStars);
}

}  // namespace quorp
