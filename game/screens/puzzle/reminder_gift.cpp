// The stars a reminder notification gives when the player opens the app through it: paid once per
// reminder, with a message saying so. The app reports the reminder that opened it until it next
// comes back to the foreground, so the screen's own record (BonusCode) would pay again on a new
// puzzle screen; the run remembers the last one paid too.
#include "game/model/game.h"
#include "game/model/load_xml.h"
#include "game/model/reminder_stars.h"
#include "game/model/star_count.h"
#include "game/model/text_table.h"
#include "game/screens/message/message.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/puzzle_header.h"
#include "services/services.h"

namespace quorp {

namespace {}  // namespace

// Over an earlier gift's message the new gift takes its place. Over any other (the good letters,
// the end of the mode) it waits for that one to close, which then does all it should: the good
// letters' closing lets the puzzle show its feedback again.
void GamePlay::ShowGift(const std::string& text, const std::string& button) {
    Message* open = MessageOnShow(engine());
    if (!open || open->ClosesQuietly()) {
        ShowMessage(text, button);
        return;
    }
    open->OnClose(std::string(closing::kWaitingMessage),
                  [&engine = engine(), dialog = info, at = element().worldPosition(), text, button] {
                      InstantiateMessage(engine, *dialog, at).SetTexts(text, button);
                  });
}

void GamePlay::CheckBonusReminder() {
    const std::optional<OpenedNotification> opened = services().notifications.OpenedBy();
    if (!opened || opened->callbackData == BonusCode || opened->callbackData == Data->LastReminderPaid)
        return;
    BonusCode = opened->callbackData;
    Data->LastReminderPaid = BonusCode;
    Data->BonusReminderType = ReminderGiftOf(opened->id);
    const int given = ReminderGiftStars(*Data, Data->BonusReminderType);
    Data->progress.GlobalStars = AddStars(Data->progress.GlobalStars, given);
    header().TextUp.at(0)->text->text = std::to_string(Data->progress.GlobalStars);
    std::string text = ReplaceToken(readXml->ReadXmlText("numberoftocken", Data->Lang), "%1$s", given);
    text = ReplaceToken(std::move(text), "%2$s", Data->progress.GlobalStars);
    ShowGift(text, readXml->ReadXmlText("Retour", Data->Lang));
    services().notifications.ClearShown();
    Data->BonusReminderType = kNoReminderGift;
}

}  // namespace quorp
