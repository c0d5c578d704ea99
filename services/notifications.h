#pragma once
// The local notification scheduler.
#include <optional>
#include <string>

namespace quorp {

// The small icon every scheduler knows: a star.
inline constexpr const char* kStarIcon = "star";

struct Notification {
    int id = 0;
    double delaySeconds = 0;
    std::string title;
    std::string message;
    std::string smallIcon;
    bool sound = true;
    bool vibration = true;
    std::string callbackData;
};

struct OpenedNotification {
    int id = 0;
    std::string callbackData;
};

class NotificationScheduler {
  public:
    virtual ~NotificationScheduler() = default;
    // Returns the scheduler's id for the notification.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
    // The notification through which the player opened or resumed the app, if any.
    virtual std::optional<OpenedNotification> OpenedBy() const = 0;
    virtual void ClearShown() = 0;
};

}  // namespace quorp
