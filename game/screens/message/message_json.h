#pragma once
// The open message dialog as one JSON object (its text, its button's label and its flags), or null
// when none is open. With several open, the newest one, which is on top.
#include "core/json.h"
#include "engine/engine.h"

namespace quorp {

Json MessageJson(const Engine& engine);

}  // namespace quorp
