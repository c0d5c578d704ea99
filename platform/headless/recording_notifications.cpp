#include "platform/headless/recording_notifications.h"

namespace quorp {

int RecordingNotifications::Schedule(const Notification& notification) {
    scheduled_.push_back(notification);
    pending_.push_back(notification);
    return notification.id;
}

void RecordingNotifications::CancelAll() {
    pending_.clear();
    ++cancels_;
}

void RecordingNotifications::AppOpened() {
    openedBy_ = std::move(nextOpener_);
    nextOpener_.reset();
}

}  // namespace quorp
