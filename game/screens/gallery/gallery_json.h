#pragma once
// The open gallery as one JSON object for the dump's state: the mode of its open tab, the page, and
// each tile of the page in level order (its answer, or locked), with the picture shown whole; null
// when no gallery is open.
#include "core/json.h"
#include "engine/engine.h"

namespace quorp {

Json GalleryJson(const Engine& engine);

}  // namespace quorp
