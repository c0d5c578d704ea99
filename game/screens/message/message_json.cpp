#include "game/screens/message/message_json.h"

#include "game/screens/message/message.h"

namespace quorp {

Json MessageJson(const Engine& engine) {
    const std::vector<Element*> screens = engine.screens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if ((*screen)->destroyPending()) continue;
        const Message* message = (*screen)->GetComponent<Message>();
        if (message == nullptr) continue;
        return Json{{"text", message->text()},   {"button", message->button()},
                    {"TheEnd", message->TheEnd}, {"FromTitle", message->FromTitle},
                    {"RGPD", message->RGPD},     {"GoodlettersMsg", message->GoodlettersMsg}};
    }
    return nullptr;
}

}  // namespace quorp
