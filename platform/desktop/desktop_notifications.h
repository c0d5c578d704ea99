#pragma once
// Reminders on the desktop: an in-process scheduler whose due reminders are shown through the
// freedesktop notification service (libnotify) while the game is in the background, each with an
// "open" action that brings the player back. A reminder due while the game is on screen is dropped:
// the player is already here, and the next trip to the background schedules a fresh set. With no
// notification service on the session bus, a due reminder is logged and skipped.
//
// Everything runs on the main thread: the service's answers (the action) arrive when Pump runs
// GLib's main context, once a frame.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/reminder_queue.h"
#include "services/notifications.h"

struct _NotifyNotification;
struct _GDBusConnection;

namespace quorp {

class DesktopNotifications : public NotificationScheduler {
  public:
    struct Setup {
        std::string appName = "Quorp";
        // The picture shown for kStarIcon; other icon names go to the service as they are.
        std::filesystem::path starIcon;
        // Seconds on a steady clock.
        std::function<double()> now;
        std::function<void(const std::string&)> log;
    };
    explicit DesktopNotifications(Setup setup);
    // Closes the reminders on show: their action could no longer reach the game.
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    int Schedule(const Notification& notification) override;
    // Drops the reminders waiting; those on show stay until ClearShown.
    void CancelAll() override;
    // Handed out once: the next call reports nothing until the player opens the game through
    // another reminder.
    std::optional<OpenedNotification> OpenedBy() const override;
    void ClearShown() override;

    // Once a frame: shows (or, with the game on screen, drops) the reminders due and runs what the
    // service sent. Returns true when the player chose to open the game through a reminder since the
    // last call; the window is then to be restored and raised.
    bool Pump(bool gameInBackground);

    std::size_t waiting() const { return queue_.size(); }
    std::size_t onShow() const { return shown_.size(); }

  private:
    struct Opening;
    static void OnOpen(_NotifyNotification* shown, char* action, void* opening);
    static void OnClosed(_NotifyNotification* shown, void* owner);
    void Show(const Notification& reminder);
    bool ConnectToSessionBus();

    Setup setup_;
    ReminderQueue queue_;
    std::vector<_NotifyNotification*> shown_;
    _GDBusConnection* bus_ = nullptr;
    bool busFailed_ = false;
    mutable std::optional<OpenedNotification> openedBy_;
    bool openRequested_ = false;
};

}  // namespace quorp
