/*
 * Maps a reminder id to an index into StarReminder: 0 to 5 stay as they are, -1 or 9 becomes 6.
 */
#include "game/model/reminder_stars.h"

#include <cstddef>

namespace quorp {

namespace {
constexpr int kLastReminder = 5;
}  // namespace

int ReminderGiftOf(int id) {
    return id >= 0 && id <= kLastReminder ? id : kNoReminderGift;
}

int ReminderGiftStars(const Rules& rules, int gift) {
    return rules.StarReminder.at(static_cast<std::size_t>(gift));
}

}  // namespace quorp
