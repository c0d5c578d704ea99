#pragma once
// The stars a reminder notification gives when it opens the app: reminders 0 to 5 have their own
// gift; any other id takes the last entry of the table.
#include "game/model/rules.h"

namespace quorp {

// The gift of no reminder (and of an id without its own): the last entry of StarReminder.
constexpr int kNoReminderGift = 6;

// The gift a notification of `id` opens.
int ReminderGiftOf(int id);

// The stars that gift pays.
int ReminderGiftStars(const Rules& rules, int gift);

}  // namespace quorp
