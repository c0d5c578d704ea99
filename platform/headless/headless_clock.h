#pragma once
// A wall clock that starts at a fixed local date and time and moves only when told: with the frames
// run, and over the time the app spends away in the background.
#include "services/time_and_chance.h"

namespace quorp {

class HeadlessClock : public Clock {
  public:
    // 2026-01-01 12:00:00, a Thursday noon.
    static DateTime DefaultStart();

    explicit HeadlessClock(DateTime start = DefaultStart()) : start_(start) {}
    DateTime LocalNow() const override;
    void Advance(double seconds) { elapsedSeconds_ += seconds; }

  private:
    DateTime start_;
    double elapsedSeconds_ = 0;
};

}  // namespace quorp
