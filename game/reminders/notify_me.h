#pragma once
// The reminders to come back, one scheduler for the whole run (the model's, game().reminders):
// whenever the app goes to the background, six notifications are scheduled, from about one day to
// about six days later (10 to 60 seconds in debug builds), each with a tip drawn once per run and the
// stars the puzzle screen pays when the player opens the game through one of the first three.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/state_value.h"

namespace quorp {

class Game;
class LoadXml;
struct Services;

class NotifyMe {
  public:
    // `data` is the model that holds the scheduler: its texts, language, debug switch and the stars
    // of each reminder are read at each trip to the background.
    NotifyMe(Services& services, const Game& data);
    NotifyMe(const NotifyMe&) = delete;
    NotifyMe& operator=(const NotifyMe&) = delete;

    const LoadXml& readXml;
    const Game& Data;
    // For reminder k, the position in Advise of its tip.
    int Bonus0 = 0, Bonus1 = 0, Bonus2 = 0, Bonus3 = 0, Bonus4 = 0, Bonus5 = 0;
    // The game clock at the last trip to the background; it stamps the reminders.
    float TimeStep = 0;
    static inline const std::array<std::string, 8> Advise{"conseil00", "conseil01", "conseil02", "conseil04",
                                                          "conseil09", "conseil10", "conseil11", "conseil12"};

    // At start-up: cancels what an earlier run left pending and draws the tips of this run.
    void SetUp();
    // The app goes to the background (paused) or comes back, at `gameClock` seconds of game time.
    void OnApplicationPause(bool paused, double gameClock);

    void ScheduleCustom0();
    void ScheduleCustom1();
    void ScheduleCustom2();
    void ScheduleCustom3();
    void ScheduleCustom4();
    void ScheduleCustom5();
    void TScheduleCustom0();
    void TScheduleCustom1();
    void TScheduleCustom2();
    void TScheduleCustom3();
    void TScheduleCustom4();
    void TScheduleCustom5();

    // What the headless dump shows of it.
    StateFields State() const;

  private:
    int& TipOf(int reminder);
    void Schedule(int reminder, double delaySeconds);

    Services& services_;
};

}  // namespace quorp
