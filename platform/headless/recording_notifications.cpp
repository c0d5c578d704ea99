/*
 * Turns each delay into an absolute due time when scheduling, then compares those times with the
 * clock in ShowDue. CancelAll empties only the waiting list; the record of everything scheduled
 * stays.
 */
#include "platform/headless/recording_notifications.h"

#include <algorithm>
#include <cmath>

namespace quorp {

int RecordingNotifications::Schedule(const Notification& notification) {
    scheduled_.push_back(notification);
    DateTime due{DateTime::kMaxTicks, DateTimeKind::Local};
    if (clock_ && std::isfinite(notification.delaySeconds)) {
        const DateTime now = clock_->LocalNow();
        // A negative delay counts as zero, so the notification is due at once. The range check
        // below works in double, before the cast, because a huge delay would not fit 64 bits.
        const double ticks = std::max(0.0, notification.delaySeconds) * DateTime::kTicksPerSecond;
        // A delay beyond the last representable date never falls due.
        if (ticks < static_cast<double>(DateTime::kMaxTicks - now.ticks))
            due = DateTime{now.ticks + static_cast<std::int64_t>(ticks), now.kind};
    }
    pending_.push_back({notification, due});
    return notification.id;
}

void RecordingNotifications::CancelAll() {
    pending_.clear();
    ++cancels_;
}

void RecordingNotifications::AppOpened() {
    openedBy_ = std::move(nextOpener_);
    // A moved-from optional still holds a value; without the reset the next opening would seem to
    // come from a notification too.
    nextOpener_.reset();
}

void RecordingNotifications::ShowDue() {
    if (!clock_) return;
    const std::int64_t now = clock_->LocalNow().ticks;
    auto notDue = [now](const Pending& p) { return p.due.ticks > now; };
    // Stable, so reminders due at the same moment show in the order scheduled.
    auto firstDue = std::stable_partition(pending_.begin(), pending_.end(), notDue);
    // With now 30 and due times 50, 30, 10, the partition leaves 50 in front and this sorts the
    // rest to 10, 30.
    std::stable_sort(firstDue, pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.due.ticks < b.due.ticks; });
    for (auto it = firstDue; it != pending_.end(); ++it) shown_.push_back(it->notification);
    pending_.erase(firstDue, pending_.end());
}

std::vector<Notification> RecordingNotifications::pending() const {
    std::vector<Notification> waiting;
    for (const Pending& p : pending_) waiting.push_back(p.notification);
    return waiting;
}

}  // namespace quorp
