/*
 * Stores each reminder with an absolute due time on the caller's clock. TakeDue removes what it
 * returns, so an added reminder is handed out at most once.
 */
#include "platform/desktop/reminder_queue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorp {

void ReminderQueue::Add(const Notification& notification, double now) {
    // Adding an id again replaces the waiting reminder and restarts its delay.
    std::erase_if(waiting_, [&](const Waiting& w) { return w.notification.id == notification.id; });
    // A delay that is not a number never falls due; a negative one is due at once.
    const double due = std::isnan(notification.delaySeconds) ? std::numeric_limits<double>::infinity()
                                                             : now + std::max(0.0, notification.delaySeconds);
    waiting_.push_back({notification, due});
}

std::vector<Notification> ReminderQueue::TakeDue(double now) {
    // With now at 10 and due times 12, 8 and 10, 12 stays in front and 8 and 10 are taken. Stable
    // steps keep reminders due at the same time in the order they were added.
    auto firstDue = std::stable_partition(waiting_.begin(), waiting_.end(),
                                          [now](const Waiting& w) { return w.due > now; });
    std::stable_sort(firstDue, waiting_.end(),
                     [](const Waiting& a, const Waiting& b) { return a.due < b.due; });
    std::vector<Notification> due;
    for (auto it = firstDue; it != waiting_.end(); ++it) due.push_back(it->notification);
    waiting_.erase(firstDue, waiting_.end());
    return due;
}

}  // namespace quorp
