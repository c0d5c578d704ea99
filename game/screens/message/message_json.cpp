#include "game/screens/message/message_json.h"

#include "core/json_writer.h"
#include "game/screens/message/message.h"

namespace quorp {

std::string MessageJson(const Engine& engine) {
    const std::vector<Element*> screens = engine.screens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if ((*screen)->destroyPending()) continue;
        const Message* message = (*screen)->GetComponent<Message>();
        if (message == nullptr) continue;
        JsonWriter json;
        json.BeginObject().Key("text").String(message->text()).Key("button").String(message->button());
        // What closing it does: to the title, clearing the puzzle's feedback, or leaving the puzzle as
        // it is (FromTitle).
        const bool toTitle = message->Closes(closing::kToTitle);
        const bool goodLetters = message->Closes(closing::kGoodLetters);
        const bool leavesPuzzle = !toTitle && !goodLetters && !message->Closes(closing::kPuzzleFree);
        json.Key("TheEnd").Bool(toTitle).Key("FromTitle").Bool(leavesPuzzle);
        json.Key("RGPD").Bool(message->asksConsent()).Key("GoodlettersMsg").Bool(goodLetters);
        json.EndObject();
        return json.str();
    }
    return "null";
}

}  // namespace quorp
