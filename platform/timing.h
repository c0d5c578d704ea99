#pragma once
// Frame timing: per-frame Update(dt), timed sequences (coroutines) and delayed calls.
#include "platform/engine/component.h"
#include "platform/engine/sequence.h"
