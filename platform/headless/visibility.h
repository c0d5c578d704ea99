#pragma once
// What the player can see, by one rule for the script driver's taps and waits and for the dump.
#include <vector>

#include "engine/engine.h"

namespace quorp {

// It and every element above it are active, no scale on the way collapses it, and it is not
// closing (what is closing is gone as far as the game is concerned).
bool IsVisible(const Element& element);

// The visible elements that a field of a live component holds (a component field: that
// component's element), each once, in tree order.
std::vector<const Element*> VisibleBoundElements(const Engine& engine);

}  // namespace quorp
