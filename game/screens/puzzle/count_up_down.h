#pragma once
// The header's star counter (the label tagged "Stars"): the number on screen moves towards a new
// star count one step at a time, while the model holds the new count at once.
#include "engine/component.h"

namespace quorp {

class CountUpDown : public Component {
  public:
    static void Describe(Describer<CountUpDown>& d);

    // Count up (down) by `Amount` per step, one step every Duration seconds, the first at once.
    Sequence UpStars(int Amount);
    Sequence DownStars(int Amount);
    void LaunchUpStars();
    void LaunchDownStars();

    // The value on display during a count, and where it stops; both 0 between counts.
    int ActualStars = 0;
    int EndStars = 0;
    float Duration = 0.5f;
    int Amount = 1;
    // Stored by whoever starts a count; nothing reads it.
    bool Next = false;

  private:
    void WriteLabel();
};

}  // namespace quorp
