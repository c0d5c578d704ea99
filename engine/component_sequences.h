#pragma once
// What a component keeps for each sequence it started; only the engine's own files need it, so
// that a component's header does not carry the coroutine machinery.
#include "engine/component.h"
#include "engine/sequence.h"

namespace quorp {

struct Component::Running {
    SequenceId id;
    Sequence sequence;
    bool stopped = false;
};

}  // namespace quorp
