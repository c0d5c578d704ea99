#pragma once
// The open message dialog as one JSON object (its text, its button's label and its flags), or null
// when none is open. With several open, the newest one, which is on top.
#include <string>

#include "engine/engine.h"

namespace quorp {

std::string MessageJson(const Engine& engine);

}  // namespace quorp
