#include "game/screens/puzzle/anim_head_stars.h"

#include "engine/element.h"
#include "engine/engine.h"

namespace quorp {

void AnimHeadStars::OnTriggerEnter(Element& other) {
    Element* holder = other.parent();
    Element* instance = holder ? holder->parent() : nullptr;
    // A collider placed any higher has no instance of its own to remove (the canvas is no instance).
    if (!instance || instance == &engine().root()) return;
    engine().Destroy(*instance);
}

}  // namespace quorp
