/*
 * Parks suspended sequences and manages ownership of their coroutine frames. A timed wait writes
 * into the promise what has to come first, such as a due time or a frame number, read from the
 * engine of the owning component. Awaiting another sequence hands it to its own component and
 * links the two promises in both directions, so the end of one can resume the other.
 */
#include "engine/sequence.h"

#include "engine/component.h"
#include "engine/engine.h"

namespace quorp {

namespace {

Engine& EngineOf(Sequence::Handle handle) {
    return handle.promise().owner->engine();
}

}  // namespace

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

Sequence::Handle Sequence::Release() {
    Handle released = handle_;
    handle_ = {};
    return released;
}

bool Sequence::Awaiter::await_suspend(Handle parent) {
    // The handle is copied first because the move empties child. The promise behind it is written
    // only after the IsRunning check, since the frame of a sequence that already ended may be
    // gone.
    const Handle awaited = child->handle();
    Component& owner = *awaited.promise().owner;
    const SequenceId id = owner.StartSequence(std::move(*child));
    if (!owner.IsRunning(id)) return false;  // it ended at once: go on without a pause
    promise_type& waiting = parent.promise();
    waiting.wait.kind = SequenceWait::Kind::Sequence;
    waiting.wait.awaitedOwner = owner.handle();
    waiting.wait.sequence = id;
    awaited.promise().awaitingOwner = waiting.owner->handle();
    awaited.promise().awaitingSequence = waiting.id;
    return true;
}

void WaitForSeconds::await_suspend(Sequence::Handle handle) const {
    SequenceWait& wait = handle.promise().wait;
    wait.kind = SequenceWait::Kind::GameTime;
    // At game time 10, a wait of 0.5 gives 10.5; at a time scale of 0.5 that is one real second
    // away.
    wait.until = EngineOf(handle).time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Sequence::Handle handle) const {
    SequenceWait& wait = handle.promise().wait;
    wait.kind = SequenceWait::Kind::RealTime;
    wait.until = EngineOf(handle).realTime() + seconds;
}

void NextFrame::await_suspend(Sequence::Handle handle) const {
    SequenceWait& wait = handle.promise().wait;
    wait.kind = SequenceWait::Kind::NextFrame;
    wait.afterFrame = EngineOf(handle).frameCount();
}

void EndOfFrame::await_suspend(Sequence::Handle handle) const {
    Engine& engine = EngineOf(handle);
    SequenceWait& wait = handle.promise().wait;
    wait.kind = SequenceWait::Kind::EndOfFrame;
    wait.afterFrame = engine.endOfFrameNumber();
    engine.AddEndOfFrameWaiter(*handle.promise().owner);
}

void WaitUntil::await_suspend(Sequence::Handle handle) const {
    SequenceWait& wait = handle.promise().wait;
    wait.kind = SequenceWait::Kind::Until;
    wait.afterFrame = EngineOf(handle).frameCount();
    // Copied, so the promise holds its own condition.
    wait.condition = condition;
}

}  // namespace quorp
