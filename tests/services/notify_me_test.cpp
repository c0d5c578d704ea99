// The reminders the game schedules each time it goes to the background, on the recording scheduler
// of the headless backend.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/reminders/notify_me.h"
#include "tests/app/game_session.h"

namespace quorp {
namespace {

using testing::GameSession;

// Reminder delays are in seconds, so 23 hours comes to 82800.
constexpr double kHour = 3600;

// The fixture leaves the start to each test, because debug mode has to be requested before it.
class Reminders : public ::testing::Test {
  protected:
    NotifyMe& notifyMe() { return session.data().reminders; }
    RecordingNotifications& scheduler() { return session.session().notifications(); }
    // Leaves the app for a frame and comes back; returns the reminders of that trip.
    std::vector<Notification> Trip() {
        // The slice below relies on the list only growing from trip to trip: its size before
        // leaving is the index of the new trip's first reminder.
        const std::size_t before = scheduler().scheduled().size();
        session.session().GoToBackground();
        session.Frames(1);
        session.session().ComeToForeground();
        session.Frames(1);
        return {scheduler().scheduled().begin() + static_cast<std::ptrdiff_t>(before),
                scheduler().scheduled().end()};
    }
    // Entry k is the tip of reminder k, the order in which the six are compared further down.
    std::vector<int> Tips() {
        NotifyMe& n = notifyMe();
        return {n.Bonus0, n.Bonus1, n.Bonus2, n.Bonus3, n.Bonus4, n.Bonus5};
    }

    GameSession session;
};

// The wait in a normal build, the wait in a debug build, and the stars that the message names.
struct Row {
    double delay;
    double testDelay;
    int stars;
};
// Row k belongs to the reminder with id k.
constexpr Row kRows[] = {
    {23 * kHour, 10, 5}, {47 * kHour, 20, 20}, {72 * kHour, 30, 25},
    {92 * kHour, 40, 0}, {116 * kHour, 50, 0}, {140 * kHour, 60, 0},
};

// What the test pack's English table says for a tip, with its stars.
std::string TipText(int tip, int stars) {
    return "Tip " + std::to_string(tip) + ": " + std::to_string(stars) + " stars";
}

// `stamps`: the number after " : " in each callback data.
void ExpectTheSixReminders(const std::vector<Notification>& trip, const std::vector<int>& tips,
                           const std::vector<std::string>& stamps, bool debug) {
    // This stops the helper before it indexes a shorter list, but the calling test goes on.
    ASSERT_EQ(trip.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("reminder " + std::to_string(k));
        const Notification& n = trip[static_cast<std::size_t>(k)];
        const Row& row = kRows[k];
        EXPECT_EQ(n.id, k);
        EXPECT_DOUBLE_EQ(n.delaySeconds, debug ? row.testDelay : row.delay);
        EXPECT_EQ(n.title, "Quorp");
        EXPECT_EQ(n.message, TipText(tips[static_cast<std::size_t>(k)], row.stars));
        EXPECT_EQ(n.smallIcon, kStarIcon);
        EXPECT_TRUE(n.sound);
        EXPECT_TRUE(n.vibration);
        EXPECT_EQ(n.callbackData, "Bonus" + std::to_string(k) + " : " + stamps[static_cast<std::size_t>(k)]);
    }
}

TEST_F(Reminders, EachTripToTheBackgroundSchedulesSixFromOneToSixDaysAhead) {
    session.Start();
    // TimeStep counts 60 frames to the unit: 118 frames here give 2 and 28 in the debug test give
    // 0.5, so both times two further frames run before it is read.
    session.Frames(118);
    const std::vector<Notification> trip = Trip();
    EXPECT_FLOAT_EQ(notifyMe().TimeStep, 2);
    // The stamps are TimeStep plus 0, 5, 25, 35, 45 and 55, so 2 gives 2, 7, 27, 37, 47 and 57. A
    // debug build changes the delays but keeps these offsets.
    ExpectTheSixReminders(trip, Tips(), {"2", "7", "27", "37", "47", "57"}, false);
}

TEST_F(Reminders, DebugBuildsScheduleTheSameSixTenSecondsApart) {
    session.RequestDebug();
    session.Start();
    ASSERT_TRUE(session.data().debugMode);
    session.Frames(28);
    const std::vector<Notification> trip = Trip();
    EXPECT_FLOAT_EQ(notifyMe().TimeStep, 0.5f);
    ExpectTheSixReminders(trip, Tips(), {"0.5", "5.5", "25.5", "35.5", "45.5", "55.5"}, true);
}

TEST_F(Reminders, TheTipsStayForTheRunWhileTheStampsChangeWithEveryTrip) {
    session.Start();
    // Read before the first trip, so the tips must already be drawn by the end of the start.
    const std::vector<int> tips = Tips();
    for (int tip : tips) {
        EXPECT_GE(tip, 0);
        EXPECT_LE(tip, 7);
    }
    const std::vector<Notification> first = Trip();
    // Ten seconds pass between the trips, which moves each reminder's stamp.
    session.Frames(600);
    const std::vector<Notification> second = Trip();
    EXPECT_EQ(Tips(), tips);
    ASSERT_EQ(first.size(), 6u);
    ASSERT_EQ(second.size(), 6u);
    std::set<std::string> stamps;
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(first[k].message, second[k].message);
        // The data begins with "Bonus" and the reminder's number, the same on both trips, so the
        // difference has to come from the time after it.
        EXPECT_NE(first[k].callbackData, second[k].callbackData);
        stamps.insert(first[k].callbackData);
        stamps.insert(second[k].callbackData);
    }
    EXPECT_EQ(stamps.size(), 12u) << "within one trip the six stamps differ too";
}

TEST(RemindersWithoutTips, AreStillScheduledWithAnEmptyMessage) {
    GameSession session("fr");  // the test pack's French table has no tips
    session.Start();
    session.session().GoToBackground();
    session.Frames(1);
    // There was one trip in this session, so the whole list belongs to it.
    const std::vector<Notification>& trip = session.session().notifications().scheduled();
    ASSERT_EQ(trip.size(), 6u);
    for (const Notification& n : trip) EXPECT_EQ(n.message, "") << "reminder " << n.id;
}

TEST_F(Reminders, StartingTheGameCancelsTheRemindersOfTheRunBeforeFirst) {
    session.Start();
    // A start cancels twice, and the restart below brings the total to 4. The counter runs on
    // across the restart, so the scheduler outlives the run.
    EXPECT_EQ(scheduler().cancels(), 2);
    EXPECT_TRUE(scheduler().scheduled().empty());
    session.session().GoToBackground();
    session.Frames(1);
    // pending() leaves out what has been cancelled, which is why it is the list to look at after
    // the restart.
    ASSERT_EQ(scheduler().pending().size(), 6u);
    session.Restart();
    EXPECT_TRUE(scheduler().pending().empty()) << "an earlier run's reminders never fire";
    EXPECT_EQ(scheduler().cancels(), 4);
}

}  // namespace
}  // namespace quorp
