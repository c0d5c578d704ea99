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
        json.Key("TheEnd").Bool(message->TheEnd).Key("FromTitle").Bool(message->FromTitle);
        json.Key("RGPD").Bool(message->RGPD).Key("GoodlettersMsg").Bool(message->GoodlettersMsg);
        json.EndObject();
        return json.str();
    }
    return "null";
}

}  // namespace quorp
