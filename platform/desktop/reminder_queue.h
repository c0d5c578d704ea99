#pragma once
// The reminders waiting for their moment, in the process itself: a reminder scheduled again under
// an id still waiting replaces the one waiting, and the ones due are taken out in the order due.
#include <vector>

#include "services/notifications.h"

namespace quorp {

class ReminderQueue {
  public:
    // `now` and the due times are seconds on one steady clock.
    void Add(const Notification& notification, double now);
    void Clear() { waiting_.clear(); }
    // Takes out the reminders due at `now`, earliest first (those due together in the order added).
    std::vector<Notification> TakeDue(double now);
    std::size_t size() const { return waiting_.size(); }

  private:
    struct Waiting {
        Notification notification;
        double due;
    };
    std::vector<Waiting> waiting_;
};

}  // namespace quorp
