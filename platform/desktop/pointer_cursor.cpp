/*
 * Finds the button a tap would reach by climbing from the hit element through its parents, and
 * switches between two system cursors.
 */
#include "platform/desktop/pointer_cursor.h"

namespace quorp {

bool TakesTapAt(const Engine& engine, Vec2 canvasPoint) {
    for (const Element* element = engine.HitTest(canvasPoint); element; element = element->parent()) {
        // The nearest button decides: a disabled one answers false even inside an enabled one.
        if (element->button) return element->button->interactable && element->activeInHierarchy();
    }
    return false;
}

PointerCursor::PointerCursor()
    : hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {}

PointerCursor::~PointerCursor() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
}

void PointerCursor::Show(bool overButton) {
    SDL_Cursor* wanted = overButton ? hand_ : arrow_;
    // If SDL could not create the wanted cursor, the present one stays.
    if (!wanted || wanted == current_) return;
    SDL_SetCursor(wanted);
    current_ = wanted;
}

}  // namespace quorp
