#pragma once
// Notifications of the headless backend: nothing is shown; schedules and cancels are recorded, and
// the script can name the notification through which the app is next opened or resumed.
#include <optional>
#include <vector>

#include "platform/notifications.h"

namespace quorp {

class RecordingNotifications : public NotificationScheduler {
  public:
    int Schedule(const Notification& notification) override;
    void CancelAll() override;
    std::optional<OpenedNotification> OpenedBy() const override { return openedBy_; }
    void ClearShown() override { ++clears_; }

    // The next start or return to the foreground happens through this notification.
    void OpenNextThrough(OpenedNotification notification) { nextOpener_ = std::move(notification); }
    // The app starts or comes back: through the notification named last, or otherwise.
    void AppOpened();

    // Everything ever scheduled, in order.
    const std::vector<Notification>& scheduled() const { return scheduled_; }
    // Scheduled since the last cancel.
    const std::vector<Notification>& pending() const { return pending_; }
    int cancels() const { return cancels_; }
    int clears() const { return clears_; }

  private:
    std::vector<Notification> scheduled_;
    std::vector<Notification> pending_;
    std::optional<OpenedNotification> openedBy_;
    std::optional<OpenedNotification> nextOpener_;
    int cancels_ = 0;
    int clears_ = 0;
};

}  // namespace quorp
