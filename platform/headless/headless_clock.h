#pragma once
// A wall clock that starts at a fixed local date and time and moves only with the frames run.
#include "platform/time_and_chance.h"

namespace quorp {

class HeadlessClock : public Clock {
  public:
    // 2024-06-03 09:00:00, a Monday morning.
    static DateTime DefaultStart();

    explicit HeadlessClock(DateTime start = DefaultStart()) : start_(start) {}
    DateTime LocalNow() const override;
    void Advance(double seconds) { elapsedSeconds_ += seconds; }

  private:
    DateTime start_;
    double elapsedSeconds_ = 0;
};

}  // namespace quorp
