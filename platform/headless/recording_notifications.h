#pragma once
// Notifications of the headless backend: schedules and cancels are recorded, a reminder that falls
// due while the app is in the background is recorded as shown, and the script can name the
// notification through which the app is next opened or resumed.
#include <optional>
#include <vector>

#include "services/notifications.h"
#include "services/time_and_chance.h"

namespace quorp {

class RecordingNotifications : public NotificationScheduler {
  public:
    // Without a clock, nothing ever falls due.
    RecordingNotifications() = default;
    explicit RecordingNotifications(const Clock& clock) : clock_(&clock) {}

    int Schedule(const Notification& notification) override;
    void CancelAll() override;
    std::optional<OpenedNotification> OpenedBy() const override { return openedBy_; }
    void ClearShown() override { ++clears_; }

    // The next start or return to the foreground happens through this notification.
    void OpenNextThrough(OpenedNotification notification) { nextOpener_ = std::move(notification); }
    // The app starts or comes back: through the notification named last, or otherwise.
    void AppOpened();
    // The app is in the background: the pending reminders now due are shown, in the order due.
    void ShowDue();

    // Everything ever scheduled, in order.
    const std::vector<Notification>& scheduled() const { return scheduled_; }
    // Scheduled since the last cancel and not shown yet.
    std::vector<Notification> pending() const;
    // Everything ever shown, in the order shown.
    const std::vector<Notification>& shown() const { return shown_; }
    int cancels() const { return cancels_; }
    int clears() const { return clears_; }

  private:
    struct Pending {
        Notification notification;
        DateTime due;
    };
    const Clock* clock_ = nullptr;
    std::vector<Notification> scheduled_;
    std::vector<Pending> pending_;
    std::vector<Notification> shown_;
    std::optional<OpenedNotification> openedBy_;
    std::optional<OpenedNotification> nextOpener_;
    int cancels_ = 0;
    int clears_ = 0;
};

}  // namespace quorp
