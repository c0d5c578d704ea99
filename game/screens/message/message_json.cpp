#include "game/screens/message/message_json.h"

#include "game/screens/message/message.h"

namespace quorp {

Json MessageJson(const Engine& engine) {
    const std::vector<Element*> screens = engine.screens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if ((*screen)->destroyPending()) continue;
        const Message* message = (*screen)->GetComponent<Message>();
        if (message == nullptr) continue;
        // What closing it does: to the title, clearing the puzzle's feedback, or leaving the puzzle as
        // it is (FromTitle).
        const bool toTitle = message->Closes(closing::kToTitle);
        const bool goodLetters = message->Closes(closing::kGoodLetters);
        const bool leavesPuzzle = !toTitle && !goodLetters && !message->Closes(closing::kPuzzleFree);
        return Json{{"text", message->text()}, {"button", message->button()},
                    {"TheEnd", toTitle},         {"FromTitle", leavesPuzzle},
                    {"RGPD", message->asksConsent()}, {"GoodlettersMsg", goodLetters}};
    }
    return nullptr;
}

}  // namespace quorp
