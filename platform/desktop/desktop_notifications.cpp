/*
 * Takes due reminders from a queue, turns them into libnotify notifications and carries the
 * player's choice back to the game. Pump drives both directions: it calls Show for what is due,
 * then runs GLib's main context, from which OnOpen and OnClosed are called. OnOpen leaves its
 * answer in openedBy_ and openRequested_, which OpenedBy and Pump each hand out once. The session
 * bus is first asked for when a reminder has to be shown.
 */
#include "platform/desktop/desktop_notifications.h"

#include <gio/gio.h>
#include <libnotify/notify.h>

#include <algorithm>
#include <utility>

namespace quorp {

namespace {
// GLib's main context is run for at most this many dispatches a frame, so a flood of messages
// cannot hold a frame back.
constexpr int kMostDispatchesPerFrame = 32;
}  // namespace

// The data behind one notification's action. It copies the id and callback data, so OnOpen does
// not need the Notification that Show was given.
struct DesktopNotifications::Opening {
    DesktopNotifications* owner;
    OpenedNotification reminder;
};

DesktopNotifications::DesktopNotifications(Setup setup) : setup_(std::move(setup)) {
    // An empty std::function throws when called, so a missing log becomes one that does nothing.
    // The clock has no such default and must be set.
    if (!setup_.log) setup_.log = [](const std::string&) {};
    notify_init(setup_.appName.c_str());
}

DesktopNotifications::~DesktopNotifications() {
    // The notifications refer to this object through their signal handlers and actions, so they go
    // before libnotify is shut down.
    ClearShown();
    notify_uninit();
    if (bus_) g_object_unref(bus_);
}

int DesktopNotifications::Schedule(const Notification& notification) {
    // Pump later hands TakeDue a reading of this same clock.
    queue_.Add(notification, setup_.now());
    return notification.id;
}

void DesktopNotifications::CancelAll() {
    queue_.Clear();
}

std::optional<OpenedNotification> DesktopNotifications::OpenedBy() const {
    return std::exchange(openedBy_, std::nullopt);
}

void DesktopNotifications::ClearShown() {
    for (NotifyNotification* shown : shown_) {
        // Disconnecting comes first, so that no closed signal can reach OnClosed, which would
        // erase from shown_ during this loop and release the reference a second time.
        g_signal_handlers_disconnect_by_data(shown, this);
        notify_notification_close(shown, nullptr);  // it may be gone already
        g_object_unref(shown);
    }
    shown_.clear();
}

bool DesktopNotifications::Pump(bool gameInBackground) {
    for (const Notification& reminder : queue_.TakeDue(setup_.now())) {
        if (gameInBackground) {
            Show(reminder);
        } else {
            setup_.log("reminder " + std::to_string(reminder.id) +
                       " fell due with the game on screen: dropped");
        }
    }
    // FALSE keeps an iteration from waiting; it returns false when nothing was dispatched, which
    // ends the loop early.
    for (int i = 0; i < kMostDispatchesPerFrame && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
    return std::exchange(openRequested_, false);
}

// The game must outlive the session bus: by default GLib ends the process when the bus goes away.
bool DesktopNotifications::ConnectToSessionBus() {
    if (bus_) return true;
    // A failure is remembered, so later reminders do not repeat the blocking attempt.
    if (busFailed_) return false;
    GError* error = nullptr;
    bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus_) {
        setup_.log(std::string("no session bus, so reminders are not shown: ") + error->message);
        g_error_free(error);
        busFailed_ = true;
        return false;
    }
    g_dbus_connection_set_exit_on_close(bus_, FALSE);
    return true;
}

void DesktopNotifications::Show(const Notification& reminder) {
    const std::string skipped = "reminder " + std::to_string(reminder.id) + " not shown: ";
    if (!ConnectToSessionBus()) {
        setup_.log(skipped + "there is no session bus");
        return;
    }
    const std::string icon = reminder.smallIcon == kStarIcon && !setup_.starIcon.empty()
                                 ? setup_.starIcon.string()
                                 : reminder.smallIcon;
    NotifyNotification* shown =
        notify_notification_new(reminder.title.c_str(), reminder.message.c_str(), icon.c_str());
    notify_notification_set_app_name(shown, setup_.appName.c_str());
    notify_notification_set_urgency(shown, NOTIFY_URGENCY_NORMAL);
    if (reminder.sound) {
        notify_notification_set_hint(shown, "sound-name", g_variant_new_string("message-new-instant"));
    } else {
        notify_notification_set_hint(shown, "suppress-sound", g_variant_new_boolean(TRUE));
    }
    // libnotify takes ownership of this and frees it through the deleter given with the action.
    auto* opening = new Opening{this, {reminder.id, reminder.callbackData}};
    notify_notification_add_action(shown, "open", "Open",
                                   reinterpret_cast<NotifyActionCallback>(&DesktopNotifications::OnOpen),
                                   opening, [](gpointer data) { delete static_cast<Opening*>(data); });
    g_signal_connect(shown, "closed", G_CALLBACK(&DesktopNotifications::OnClosed), this);
    GError* error = nullptr;
    // A notification that failed never enters shown_, so its handler and reference are released
    // here.
    if (!notify_notification_show(shown, &error)) {
        setup_.log(skipped + error->message);
        g_error_free(error);
        g_signal_handlers_disconnect_by_data(shown, this);
        g_object_unref(shown);
        return;
    }
    shown_.push_back(shown);
}

void DesktopNotifications::OnOpen(_NotifyNotification*, char*, void* opening) {
    auto* open = static_cast<Opening*>(opening);
    // If two reminders are opened before OpenedBy is called, the later one wins.
    open->owner->openedBy_ = open->reminder;
    open->owner->openRequested_ = true;
}

// The player or the service closed it: nothing more to close at ClearShown.
void DesktopNotifications::OnClosed(_NotifyNotification* shown, void* owner) {
    auto* self = static_cast<DesktopNotifications*>(owner);
    auto it = std::find(self->shown_.begin(), self->shown_.end(), shown);
    if (it == self->shown_.end()) return;
    self->shown_.erase(it);
    g_signal_handlers_disconnect_by_data(shown, self);
    // Releases the reference shown_ held; GLib keeps its own while it emits the signal.
    g_object_unref(shown);
}

}  // namespace quorp
