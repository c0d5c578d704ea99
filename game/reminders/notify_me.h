#pragma once
// The reminders to come back: whenever the app goes to the background, six notifications are
// scheduled, from about one day to about six days later (10 to 60 seconds in debug builds), each
// with a tip drawn once per run and the stars the puzzle screen pays when the player opens the game
// through one of the first three.
#include <array>
#include <string>

#include "engine/component.h"

namespace quorp {

class Game;
class LoadXml;

class NotifyMe : public Component {
  public:
    static void Describe(Describer<NotifyMe>& d);

    LoadXml* readXml = nullptr;
    Game* Data = nullptr;
    // For reminder k, the position in Advise of its tip.
    int Bonus0 = 0, Bonus1 = 0, Bonus2 = 0, Bonus3 = 0, Bonus4 = 0, Bonus5 = 0;
    // The game clock at the last trip to the background; it stamps the reminders.
    float TimeStep = 0;
    const std::array<std::string, 8> Advise{"conseil00", "conseil01", "conseil02", "conseil04",
                                            "conseil09", "conseil10", "conseil11", "conseil12"};

    void Start() override;
    void OnApplicationPause(bool paused) override;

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

  private:
    int& TipOf(int reminder);
    void Schedule(int reminder, double delaySeconds);
};

}  // namespace quorp
