// The desktop's in-process reminder scheduler without a notification service: when reminders fall
// due, and what happens to them with the game on screen or no session bus to show them on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/reminder_queue.h"

namespace quorp {
namespace {

// Checks when reminders fall due and what becomes of them, on clocks set by hand so that no test
// has to wait. The queue tests pass the moment to Add and TakeDue themselves, while the
// DesktopReminders tests let DesktopNotifications read the fixture's clock and write to the
// fixture's log. There a test schedules reminders, moves the clock past their moments and calls
// Pump, then reads the counts and the log.
Notification Reminder(int id, double delaySeconds) {
    Notification reminder;
    reminder.id = id;
    reminder.delaySeconds = delaySeconds;
    reminder.title = "Quorp";
    reminder.callbackData = "Bonus" + std::to_string(id) + " : 1";
    return reminder;
}

std::vector<int> Ids(const std::vector<Notification>& reminders) {
    std::vector<int> ids;
    for (const Notification& n : reminders) ids.push_back(n.id);
    return ids;
}

TEST(ReminderQueue, RemindersFallDueInTheOrderDue) {
    ReminderQueue queue;
    queue.Add(Reminder(2, 30), 100);
    queue.Add(Reminder(0, 10), 100);
    queue.Add(Reminder(1, 10), 100);
    EXPECT_TRUE(queue.TakeDue(109.9).empty());
    // Ids 0 and 1 are both due at 110 and id 2 at 130, so id 2 comes last though it was added
    // first.
    EXPECT_EQ(Ids(queue.TakeDue(200)), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(queue.size(), 0u);
}

TEST(ReminderQueue, AnIdScheduledAgainReplacesTheOneWaiting) {
    ReminderQueue queue;
    queue.Add(Reminder(0, 10), 0);
    // Moves id 0 from 10 to 60, so nothing is due at 59 and one reminder, not two, comes at
    // exactly 60.
    queue.Add(Reminder(0, 10), 50);
    EXPECT_TRUE(queue.TakeDue(59).empty()) << "the first one's moment has passed, but it is gone";
    EXPECT_EQ(Ids(queue.TakeDue(60)), (std::vector<int>{0}));
}

TEST(ReminderQueue, DelaysOutsideTheClock) {
    struct Case {
        double delay;
        bool dueAtOnce;
    };
    for (const Case& c : {Case{-5, true}, Case{0, true}, Case{NAN, false}, Case{INFINITY, false}}) {
        ReminderQueue queue;
        queue.Add(Reminder(3, c.delay), 1000);
        EXPECT_EQ(queue.TakeDue(1000).size(), c.dueAtOnce ? 1u : 0u) << "delay " << c.delay;
        // A huge but finite time: the check sets only an upper bound on what a NaN or infinite
        // delay gives here.
        EXPECT_TRUE(queue.TakeDue(1e300).size() <= 1u);
    }
}

class DesktopReminders : public ::testing::Test {
  protected:
    DesktopNotifications::Setup Wiring() {
        DesktopNotifications::Setup setup;
        // Reads the fixture's clock at each call, so assigning to `now` moves time for reminders
        // already scheduled.
        setup.now = [this] { return now; };
        setup.log = [this](const std::string& line) { log.push_back(line); };
        return setup;
    }
    double now = 0;
    std::vector<std::string> log;
};

TEST_F(DesktopReminders, AReminderDueWithTheGameOnScreenIsDropped) {
    DesktopNotifications reminders(Wiring());
    reminders.Schedule(Reminder(0, 10));
    reminders.Schedule(Reminder(1, 20));
    now = 15;
    // At 15 only id 0, due at 10, has come up; id 1 waits for 20.
    EXPECT_FALSE(reminders.Pump(false));
    EXPECT_EQ(reminders.waiting(), 1u);
    EXPECT_EQ(reminders.onShow(), 0u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "reminder 0 fell due with the game on screen: dropped");
    reminders.CancelAll();
    EXPECT_EQ(reminders.waiting(), 0u);
    EXPECT_FALSE(reminders.OpenedBy().has_value());
}

TEST_F(DesktopReminders, WithoutASessionBusADueReminderIsLoggedAndSkipped) {
    // Set before the object is built, so that it cannot find the real session bus of the machine
    // running the test.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorp-test-bus", 1);
    DesktopNotifications reminders(Wiring());
    reminders.Schedule(Reminder(0, 10));
    reminders.Schedule(Reminder(1, 20));
    now = 30;
    EXPECT_FALSE(reminders.Pump(true));
    EXPECT_EQ(reminders.waiting(), 0u);
    EXPECT_EQ(reminders.onShow(), 0u);
    ASSERT_EQ(log.size(), 3u);  // the bus once, then each reminder
    EXPECT_NE(log[0].find("no session bus"), std::string::npos) << log[0];
    EXPECT_EQ(log[1], "reminder 0 not shown: there is no session bus");
    EXPECT_EQ(log[2], "reminder 1 not shown: there is no session bus");
    EXPECT_FALSE(reminders.OpenedBy().has_value());
}

}  // namespace
}  // namespace quorp
