#pragma once
// The single-instance rule for long-lived components: the first one becomes the class-wide
// instance and its screen survives screen changes; a later one destroys its own screen at once
// and leaves the first untouched. Call from Awake():
//
//   void Awake() override { if (!ClaimSingleInstance(this, instance)) return; ... }
#include "engine/component.h"
#include "engine/element.h"
#include "engine/engine.h"

namespace quorp {

template <class C>
bool ClaimSingleInstance(C* self, C*& instance) {
    if (instance != nullptr && instance != self) {
        self->engine().Destroy(self->element().screen());
        return false;
    }
    instance = self;
    self->engine().KeepAlive(self->element());
    return true;
}

// Clears the class-wide instance when the registered component goes (call from OnDestroy and the
// destructor), so a new run in the same process starts clean.
template <class C>
void ReleaseSingleInstance(C* self, C*& instance) {
    if (instance == self) instance = nullptr;
}

}  // namespace quorp
