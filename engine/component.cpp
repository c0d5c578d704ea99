/*
 * Runs a component's sequences and delayed calls and ends them with it. StartSequence stores a
 * coroutine and runs it to its first wait; StepSequences later checks each wait against the
 * engine's clocks and resumes those that are due, and a sequence that ends passes control straight
 * to the one awaiting it. Resumed code may start, stop or destroy things, so entries are marked
 * stopped first and erased only by SweepSequences, when no sequence of this component is on the
 * stack.
 */
#include "engine/component.h"

#include <algorithm>
#include <stdexcept>

#include "engine/component_sequences.h"
#include "engine/element.h"
#include "engine/engine.h"

namespace quorp {

namespace {

// Clocks advance in float steps of 1/60 s: a wait that is due up to this much early still counts,
// so 60 frames of 1/60 s make exactly one second.
constexpr double kClockEpsilon = 1e-4;

bool Reached(double clock, double until) {
    return clock + kClockEpsilon >= until;
}

}  // namespace

// Defined here because destroying the vector of Running needs the complete type, which the
// component's header only declares.
Component::Component() = default;
Component::~Component() = default;

Engine& Component::engine() const {
    if (!element_ || !element_->engine()) throw std::logic_error("component is not in an engine's tree");
    return *element_->engine();
}

Services& Component::services() const {
    return engine().services();
}

Game& Component::game() const {
    return engine().game();
}

// Returns 0 when nothing was started; real ids begin at 1. An id may already have ended on return,
// if the sequence ran through without waiting.
SequenceId Component::StartSequence(Sequence sequence) {
    if (sequence.done()) return 0;
    Sequence::promise_type& promise = sequence.handle().promise();
    if (promise.owner != this) throw std::logic_error("a sequence is started on the component it belongs to");
    if (destroyed_) return 0;
    engine();  // a sequence needs the engine's clocks
    const SequenceId id = ++lastSequenceId_;
    promise.id = id;
    // Stored before it first runs, because Resume finds the entry again by its id.
    sequences_.push_back({id, std::move(sequence)});
    Resume(sequences_.back());
    SweepSequences();
    return id;
}

void Component::StopSequence(SequenceId id) {
    Running* running = FindSequence(id);
    if (!running || running->stopped) return;
    running->stopped = true;
    // Whatever it was waiting for on this component ends with it.
    const SequenceWait& wait = running->sequence.handle().promise().wait;
    // Only a wait on this same component is followed, link by link; an awaited sequence of another
    // component runs on. The stopped mark set above keeps the recursion from coming back to this
    // entry.
    if (!running->sequence.done() && wait.kind == SequenceWait::Kind::Sequence &&
        wait.awaitedOwner.Lock() == this)
        StopSequence(wait.sequence);
    SweepSequences();
}

void Component::StopAllSequences() {
    for (auto& running : sequences_) running.stopped = true;
    SweepSequences();
}

bool Component::IsRunning(SequenceId id) const {
    const Running* running = FindSequence(id);
    return running && !running->stopped && !running->sequence.done();
}

std::size_t Component::runningSequences() const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](const Running& r) {
        return !r.stopped && !r.sequence.done();
    }));
}

void Component::InvokeAfter(std::function<void()> call, float seconds) {
    if (destroyed_) return;
    // An order number goes with each call, so that RunDueDelayedCalls can tell calls added during
    // its own run from earlier ones.
    delayed_.push_back({engine().time() + seconds, std::move(call), ++lastInvokeOrder_});
}

void Component::CancelInvoke() {
    delayed_.clear();
}

Component::Running* Component::FindSequence(SequenceId id) {
    // Ids grow with each start and the list keeps its order: it is sorted by id.
    auto found = std::lower_bound(sequences_.begin(), sequences_.end(), id,
                                  [](const Running& r, SequenceId wanted) { return r.id < wanted; });
    return found == sequences_.end() || found->id != id ? nullptr : &*found;
}

const Component::Running* Component::FindSequence(SequenceId id) const {
    return const_cast<Component*>(this)->FindSequence(id);
}

bool Component::Resume(Running& running) {
    const SequenceId id = running.id;
    const Sequence::Handle handle = running.sequence.handle();
    handle.promise().wait = {};
    ++resuming_;
    handle.resume();  // may start sequences and so move `running`: look it up again after
    --resuming_;
    // SweepSequences erases nothing while resuming_ is above zero, so the entry is still listed,
    // though perhaps at another address.
    Running* after = FindSequence(id);
    if (std::exception_ptr failure = handle.promise().exception) {
        handle.promise().exception = nullptr;
        // Marked stopped before the exception leaves, so that no later step resumes a coroutine
        // that has failed.
        after->stopped = true;
        std::rethrow_exception(failure);
    }
    return handle.done() || after->stopped;
}

bool Component::Ending() const {
    return destroyed_ || (element_ && element_->destroyPending());
}

void Component::SweepSequences() {
    // A sequence that starts or stops another gets here from inside its own frame; erasing now
    // could free the frame that is running.
    if (resuming_ > 0) return;
    std::erase_if(sequences_, [](const Running& r) { return r.stopped || r.sequence.done(); });
}

void Component::StepSequences(bool endOfFrame) {
    const Engine& clocks = engine();
    const std::size_t count = sequences_.size();  // sequences started during the step wait for the next
    // The size is checked again on each pass: following a sequence into another component can stop
    // sequences here, and they are then erased at once.
    for (std::size_t i = 0; i < count && i < sequences_.size() && !Ending(); ++i) {
        const Running& running = sequences_[i];
        if (running.stopped || running.sequence.done()) continue;
        const SequenceWait& wait = running.sequence.handle().promise().wait;
        bool due = false;
        switch (wait.kind) {
            case SequenceWait::Kind::EndOfFrame:
                // With afterFrame 10 this wait can end in frame 10 itself, while NextFrame and
                // Until need frame 11.
                due = endOfFrame && wait.afterFrame <= clocks.frameCount();
                break;
            case SequenceWait::Kind::GameTime:
                due = !endOfFrame && Reached(clocks.time(), wait.until);
                break;
            case SequenceWait::Kind::RealTime:
                due = !endOfFrame && Reached(clocks.realTime(), wait.until);
                break;
            case SequenceWait::Kind::NextFrame:
                due = !endOfFrame && clocks.frameCount() > wait.afterFrame;
                break;
            case SequenceWait::Kind::Until:
                // The condition is tested last, so it is not called before a later frame has come.
                due = !endOfFrame && clocks.frameCount() > wait.afterFrame && wait.condition();
                break;
            case SequenceWait::Kind::Sequence:
                // Catches what ResumeAndFollow does not pass on, such as an awaited sequence that
                // was stopped or whose component went away.
                due = !endOfFrame && !AwaitedRunning(wait);
                break;
            case SequenceWait::Kind::None:  // some other awaitable: try again every step
                due = !endOfFrame;
                break;
        }
        if (due) ResumeAndFollow(i);
    }
    SweepSequences();
}

void Component::ResumeAndFollow(std::size_t index) {
    // The id and the waiter are copied out before Resume, which may move the entries of the list.
    const SequenceId id = sequences_[index].id;
    const Sequence::promise_type& promise = sequences_[index].sequence.handle().promise();
    const ComponentHandle awaitingOwner = promise.awaitingOwner;
    const SequenceId awaitingSequence = promise.awaitingSequence;
    if (!Resume(sequences_[index])) return;
    // The sequence waiting on it goes on in the same step, unless its own component is closing.
    Component* waiting = awaitingOwner.Lock();
    // ResumeAwaiting comes back to ResumeAndFollow, so when A waits for B and B for C, the end of
    // C can carry through to A in one step.
    if (waiting && !waiting->Ending()) waiting->ResumeAwaiting(awaitingSequence, *this, id);
}

void Component::ResumeAwaiting(SequenceId id, const Component& awaitedOwner, SequenceId awaited) {
    const Running* running = FindSequence(id);
    if (!running || running->stopped || running->sequence.done()) return;
    const SequenceWait& wait = running->sequence.handle().promise().wait;
    // The waiter may have moved on to another wait meanwhile. The owner is compared too, since ids
    // count per component and two components can both have a sequence 1.
    if (wait.kind == SequenceWait::Kind::Sequence && wait.sequence == awaited &&
        wait.awaitedOwner.Lock() == &awaitedOwner) {
        ResumeAndFollow(static_cast<std::size_t>(running - sequences_.data()));
    }
}

bool Component::AwaitedRunning(const SequenceWait& wait) {
    const Component* owner = wait.awaitedOwner.Lock();
    return owner && !owner->Ending() && owner->IsRunning(wait.sequence);
}

void Component::RunDueDelayedCalls(double now) {
    // With three calls added so far this is 4: a call that adds itself again with no delay gets
    // order 4 and is passed over in this run.
    const std::uint64_t addedBefore = lastInvokeOrder_ + 1;
    while (!Ending()) {
        auto due = delayed_.end();
        for (auto it = delayed_.begin(); it != delayed_.end(); ++it) {
            if (it->order >= addedBefore || !Reached(now, it->due)) continue;
            // The earliest due time goes first; the strict comparison leaves ties in the order
            // they were added.
            if (due == delayed_.end() || it->due < due->due) due = it;
        }
        if (due == delayed_.end()) return;
        std::function<void()> call = std::move(due->call);
        // Taken off the list before it runs, so the call may use CancelInvoke or InvokeAfter
        // without destroying itself. The search then starts over, as the list may have changed.
        delayed_.erase(due);
        call();
    }
}

void Component::Finish() {
    if (destroyed_) return;
    // Set before OnDestroy, so that sequences and delayed calls asked for there are refused and
    // handles no longer lead here.
    destroyed_ = true;
    alive_.reset();
    OnDestroy();
    EndSequencesAndDelayedCalls();
}

void Component::EndSequencesAndDelayedCalls() {
    // Repeated from Finish, since this may be called without it; OnDestroy is then not run.
    destroyed_ = true;
    alive_.reset();
    // Taken out of the component first: as the frames go, their locals may reach back into it.
    const std::vector<Running> ending = std::move(sequences_);
    const std::vector<Delayed> dropped = std::move(delayed_);
}

}  // namespace quorp
