#pragma once
// The puzzle screen's header: the star count, which counts up and down as stars are won and spent,
// and the level number. It sits beside GamePlay on the screen's root.
#include <vector>

#include "engine/component.h"

namespace quorp {

class PuzzleHeader : public Component {
  public:
    static void Describe(Describer<PuzzleHeader>& d);

    std::vector<Element*> TextUp;   // 0 stars, 1 level number
    Element* StarsIcone = nullptr;  // the star icon, where won stars land

    // The stored count and the level number, as a level starts.
    void ShowLevel(int number);
    // Counts from the stored count to `Goal`; callers set the stored count themselves.
    void StarsUpAndDown(int Goal, int Amount, bool Down, bool Next);
    // StarsUpAndDown from a count other than the stored one.
    void StartCount(int from, int Goal, int Amount, bool Down, bool Next);
    // The stored count at once, over any count still running (a gift, the rating bonus).
    void ShowStarsAtOnce();
};

}  // namespace quorp
