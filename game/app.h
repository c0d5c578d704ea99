#pragma once
// Every component class the game's layouts may name.
#include "engine/screens.h"

namespace quorp {

void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace quorp
