#include "game/screens/puzzle/puzzle_header.h"

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/sequence.h"
#include "engine/template.h"

#include <string>

#include "game/model/game.h"
#include "game/screens/puzzle/count_up_down.h"

namespace quorp {

void PuzzleHeader::Describe(Describer<PuzzleHeader>& d) {
    d.Field("TextUp", &PuzzleHeader::TextUp);
    d.Field("StarsIcone", &PuzzleHeader::StarsIcone);
}

void PuzzleHeader::ShowLevel(int number) {
    TextUp.at(0)->text->text = std::to_string(game().progress.GlobalStars);
    TextUp.at(1)->text->text = "Quorp : " + std::to_string(number);
}

void PuzzleHeader::StarsUpAndDown(int Goal, int Amount, bool Down, bool Next) {
    StartCount(game().progress.GlobalStars, Goal, Amount, Down, Next);
}

void PuzzleHeader::StartCount(int from, int Goal, int Amount, bool Down, bool Next) {
    Element* label = engine().FindWithTag("Stars");
    CountUpDown* counter = label ? label->GetComponent<CountUpDown>() : nullptr;
    if (!counter) return;
    // A new count takes over from one still running: two counts stepping the same fields end each
    // other as soon as one finds its goal passed, which would leave the header on a wrong number.
    counter->StopAllSequences();
    counter->Duration = game().WinstarsSpeed;
    counter->ActualStars = from;
    counter->EndStars = Goal;
    counter->Amount = Amount;
    counter->Next = Next;
    counter->StartSequence(Down ? counter->DownStars(Amount) : counter->UpStars(Amount));
}

void PuzzleHeader::ShowStarsAtOnce() {
    if (TextUp.empty()) return;
    Element& header = *TextUp[0];
    // A count still running from the level's payout would later write its smaller goal over the
    // new total: it is ended first.
    if (CountUpDown* counter = header.GetComponent<CountUpDown>()) {
        counter->StopAllSequences();
        counter->ActualStars = 0;
        counter->EndStars = 0;
    }
    if (header.text) header.text->text = std::to_string(game().progress.GlobalStars);
}

}  // namespace quorp
