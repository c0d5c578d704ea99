#pragma once
// The mouse pointer over the window: a hand where a click would press a button, the arrow elsewhere.
#include <SDL.h>

#include <optional>

#include "engine/engine.h"

namespace quorp {

// Whether a tap at the canvas point would reach a button that can be pressed.
bool TakesTapAt(const Engine& engine, Vec2 canvasPoint);

class PointerCursor {
  public:
    PointerCursor();
    ~PointerCursor();
    PointerCursor(const PointerCursor&) = delete;
    PointerCursor& operator=(const PointerCursor&) = delete;

    // Called each frame with whether the pointer is over a button; SDL is told only of a change.
    void Show(bool overButton);
    bool showsHand() const { return hand_ && current_ == hand_; }

  private:
    SDL_Cursor* hand_;
    SDL_Cursor* arrow_;
    SDL_Cursor* current_ = nullptr;
};

}  // namespace quorp
