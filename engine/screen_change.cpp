// Moving from one screen to the next: everything not kept alive goes at the end of the frame.
#include "engine/engine.h"

namespace quorp {

Element& Engine::ChangeScreen(std::string_view templateName) {
    for (Element* screen : screens()) {
        if (!screen->keepAlive) Destroy(*screen);
    }
    return Instantiate(templateName);
}

}  // namespace quorp
