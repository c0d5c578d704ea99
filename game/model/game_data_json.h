#pragma once
// Every GameData field under its own name, as one JSON object (null before GameData exists): board
// rows as strings, per-mode lists as arrays.
#include "core/json.h"

namespace quorp {

Json GameDataJson();

}  // namespace quorp
