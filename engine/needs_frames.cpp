// Whether anything moves, and when the next wait on time comes due: what lets a backend rest on a
// still screen.
#include <algorithm>

#include "engine/component_sequences.h"
#include "engine/engine.h"

namespace quorp {

namespace {

bool FadeRuns(const Element& element) {
    if (element.groupFade || (element.image && element.image->fade) || (element.text && element.text->fade))
        return true;
    return std::any_of(element.children().begin(), element.children().end(),
                       [](const auto& child) { return FadeRuns(*child); });
}

bool Live(const Component* component) {
    return component && !component->element().destroyPending();
}

// The earlier of two due times, either of them possibly none.
std::optional<double> Earlier(std::optional<double> a, std::optional<double> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

}  // namespace

bool Component::Moves() const {
    if (Ending()) return false;
    for (const Running& running : sequences_) {
        if (running.stopped || running.sequence.done()) continue;
        const SequenceWait& wait = running.sequence.handle().promise().wait;
        switch (wait.kind) {
            case SequenceWait::Kind::GameTime:
            case SequenceWait::Kind::RealTime:
                break;  // a wait on time, due at its moment
            case SequenceWait::Kind::Sequence:
                // It goes on when the other ends, which counts for itself.
                if (!AwaitedRunning(wait)) return true;
                break;
            default:
                return true;
        }
    }
    return started_ && hasUpdate_ && element_->activeInHierarchy() && UpdateNeedsFrames();
}

std::optional<double> Component::NextWaitDueIn() const {
    if (Ending()) return std::nullopt;
    const Engine& clocks = engine();
    // Game time that stands still never brings its waits due.
    auto inGameTime = [&clocks](double until) -> std::optional<double> {
        if (clocks.timeScale <= 0) return std::nullopt;
        return std::max(0.0, (until - clocks.time()) / clocks.timeScale);
    };
    std::optional<double> due;
    for (const Delayed& delayed : delayed_) due = Earlier(due, inGameTime(delayed.due));
    for (const Running& running : sequences_) {
        if (running.stopped || running.sequence.done()) continue;
        const SequenceWait& wait = running.sequence.handle().promise().wait;
        if (wait.kind == SequenceWait::Kind::GameTime) due = Earlier(due, inGameTime(wait.until));
        if (wait.kind == SequenceWait::Kind::RealTime)
            due = Earlier(due, std::max(0.0, wait.until - clocks.realTime()));
    }
    return due;
}

bool Engine::NeedsFrames() const {
    if (changedSinceDrawn_ || EventsWaiting()) return true;
    if (!pendingDestroys_.empty() || std::any_of(endOfFrameWaiters_.begin(), endOfFrameWaiters_.end(), Live))
        return true;
    // One on an inactive element starts only once something makes it active.
    if (std::any_of(pendingStart_.begin(), pendingStart_.end(), [](const Component* component) {
            return Live(component) && component->element().activeInHierarchy();
        }))
        return true;
    if (std::any_of(components_.begin(), components_.end(),
                    [](const Component* component) { return component && component->Moves(); }))
        return true;
    return FadeRuns(*root_);
}

std::optional<double> Engine::NextWaitDueIn() const {
    std::optional<double> due;
    for (const Component* component : components_) {
        if (component) due = Earlier(due, component->NextWaitDueIn());
    }
    return due;
}

void Engine::PassStillTime(double seconds) {
    realTime_ += seconds;
    time_ += seconds * timeScale;
}

}  // namespace quorp
