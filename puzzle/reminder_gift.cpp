// The stars a reminder notification gives when the player opens the app through it: paid once per
// reminder, with a message saying so. The app reports the reminder that opened it until it next
// comes back to the foreground, so the screen's own record (BonusCode) would pay again on a new
// puzzle screen; the run remembers the last one paid too.
#include "menus/message.h"
#include "platform/services.h"
#include "puzzle/game_play.h"
#include "state/game_data.h"
#include "state/star_count.h"
#include "text/load_xml.h"
#include "text/text_table.h"

namespace quorp {

namespace {
// Reminders 0 to 5 have their own gift; any other id takes the last entry.
constexpr int kLastReminder = 5;
constexpr int kNoReminder = 6;
}  // namespace

void GamePlay::CheckBonusReminder() {
    const std::optional<OpenedNotification> opened = services().notifications.OpenedBy();
    if (!opened || opened->callbackData == BonusCode || opened->callbackData == Data->LastReminderPaid)
        return;
    BonusCode = opened->callbackData;
    Data->LastReminderPaid = BonusCode;
    Data->BonusReminderType = opened->id >= 0 && opened->id <= kLastReminder ? opened->id : kNoReminder;
    const int given = Data->StarReminder.at(static_cast<std::size_t>(Data->BonusReminderType));
    Data->ActualStars = AddStars(Data->ActualStars, given);
    TextUp.at(0)->text->text = std::to_string(Data->ActualStars);
    std::string text = ReplaceToken(readXml->ReadXmlText("numberoftocken", Data->Lang), "%1$s", given);
    text = ReplaceToken(std::move(text), "%2$s", Data->ActualStars);
    OpenInfo(text, readXml->ReadXmlText("Retour", Data->Lang)).FromTitle = true;
    services().notifications.ClearShown();
    Data->BonusReminderType = kNoReminder;
}

}  // namespace quorp
