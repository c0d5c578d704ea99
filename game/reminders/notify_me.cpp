/*
 * Draws one tip for each of six reminders at start-up, then schedules all six when the app is
 * paused. SetUp has to run first, or every reminder keeps tip 0. OnApplicationPause stores the
 * clock in TimeStep before it schedules, because Schedule builds each stamp from it. The row
 * number in kSchedule is also the notification's id, the index of its stars and the number of its
 * Bonus field.
 */
#include "game/reminders/notify_me.h"

#include <memory>

#include "core/shortest_decimal.h"
#include "game/model/game.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "game/model/load_xml.h"
#include "game/model/text_table.h"
#include "services/services.h"

namespace quorp {

namespace {

// Delays are in seconds, so 23 hours make 82800.
constexpr double kHour = 3600;
// Per reminder: the delay normally and in debug builds, and what is added to TimeStep in its stamp.
struct ReminderRow {
    double delay;
    double testDelay;
    float stampOffset;
};
constexpr std::array<ReminderRow, 6> kSchedule{{
    {23 * kHour, 10, 0},
    {47 * kHour, 20, 5},
    {72 * kHour, 30, 25},
    {92 * kHour, 40, 35},
    {116 * kHour, 50, 45},
    {140 * kHour, 60, 55},
}};

}  // namespace

// Only references are kept, so the services and the model must outlive this object. A change of
// language shows in the next reminders scheduled.
NotifyMe::NotifyMe(Services& services, const Game& data)
    : readXml(data.texts), Data(data), services_(services) {}

void NotifyMe::SetUp() {
    // Reminders left from an earlier run never fire once the game has been opened again.
    services_.notifications.CancelAll();
    // Range leaves out its upper bound: with 8 tips it draws 0 to 7, each a valid position for
    // Advise.at in Schedule.
    const std::unique_ptr<Random> random = services_.chance.NewClockSeeded();
    // Each from 0 to the last tip, independently: two reminders may share a tip.
    for (int k = 0; k < static_cast<int>(kSchedule.size()); ++k)
        TipOf(k) = random->Range(0, static_cast<int>(Advise.size()));
    services_.notifications.CancelAll();
}

void NotifyMe::OnApplicationPause(bool paused, double gameClock) {
    // Coming back cancels nothing here: the puzzle screen does it.
    if (!paused) return;
    // Must come before the calls below, which read it through Schedule.
    TimeStep = static_cast<float>(gameClock);
    if (!Data.debugMode) {
        ScheduleCustom0();
        ScheduleCustom1();
        ScheduleCustom2();
        ScheduleCustom3();
        ScheduleCustom4();
        ScheduleCustom5();
    } else {
        TScheduleCustom0();
        TScheduleCustom1();
        TScheduleCustom2();
        TScheduleCustom3();
        TScheduleCustom4();
        TScheduleCustom5();
    }
}

void NotifyMe::ScheduleCustom0() {
    Schedule(0, kSchedule[0].delay);
}
void NotifyMe::ScheduleCustom1() {
    Schedule(1, kSchedule[1].delay);
}
void NotifyMe::ScheduleCustom2() {
    Schedule(2, kSchedule[2].delay);
}
void NotifyMe::ScheduleCustom3() {
    Schedule(3, kSchedule[3].delay);
}
void NotifyMe::ScheduleCustom4() {
    Schedule(4, kSchedule[4].delay);
}
void NotifyMe::ScheduleCustom5() {
    Schedule(5, kSchedule[5].delay);
}
// The test variants change the delay alone; id, tip, stars and stamp offset stay those of the
// normal reminder.
void NotifyMe::TScheduleCustom0() {
    Schedule(0, kSchedule[0].testDelay);
}
void NotifyMe::TScheduleCustom1() {
    Schedule(1, kSchedule[1].testDelay);
}
void NotifyMe::TScheduleCustom2() {
    Schedule(2, kSchedule[2].testDelay);
}
void NotifyMe::TScheduleCustom3() {
    Schedule(3, kSchedule[3].testDelay);
}
void NotifyMe::TScheduleCustom4() {
    Schedule(4, kSchedule[4].testDelay);
}
void NotifyMe::TScheduleCustom5() {
    Schedule(5, kSchedule[5].testDelay);
}

// Gives the separately named fields an index; at() throws for a reminder outside 0 to 5.
int& NotifyMe::TipOf(int reminder) {
    std::array<int*, 6> tips{&Bonus0, &Bonus1, &Bonus2, &Bonus3, &Bonus4, &Bonus5};
    return *tips.at(static_cast<std::size_t>(reminder));
}

void NotifyMe::Schedule(int reminder, double delaySeconds) {
    const auto k = static_cast<std::size_t>(reminder);
    Notification notification;
    notification.id = reminder;
    notification.delaySeconds = delaySeconds;
    notification.title = readXml.ReadXmlText("app_name", Data.Lang);
    const std::string& tip = Advise.at(static_cast<std::size_t>(TipOf(reminder)));
    // The tip's text carries the placeholder %1$s, which gives way to the stars of this reminder.
    notification.message = ReplaceToken(readXml.ReadXmlText(tip, Data.Lang), "%1$s", Data.StarReminder.at(k));
    notification.smallIcon = kStarIcon;
    notification.sound = true;
    notification.vibration = true;
    // The offset comes from the row and not from the delay used: with TimeStep 12.5, reminder 2 is
    // stamped 37.5 in debug builds too.
    notification.callbackData =
        "Bonus" + std::to_string(reminder) + " : " + ShortestDecimal(TimeStep + kSchedule[k].stampOffset);
    services_.notifications.Schedule(notification);
}

StateFields NotifyMe::State() const {
    return {{"Bonus0", Bonus0}, {"Bonus1", Bonus1}, {"Bonus2", Bonus2},    {"Bonus3", Bonus3},
            {"Bonus4", Bonus4}, {"Bonus5", Bonus5}, {"TimeStep", TimeStep}};
}

}  // namespace quorp
