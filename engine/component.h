#pragma once
// Components: behaviour attached to an element.
//
// Life: Awake() right after the template instance is built and its fields are bound; Start()
// before the first Update() after creation (so whoever instantiated it can fill fields first),
// only once the element is active; Update(dt) every frame while the element is active in the
// hierarchy; OnDestroy() when the element is removed at the end of a frame. Sequences and delayed
// calls end with the component and are never resumed after that: whoever destroys it (the end of
// the frame, its element's destructor, the engine's) ends them before any member goes, since a
// suspended frame's locals may still reach into the component as they are destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/handles.h"

namespace quorp {

class Game;

class Element;
class Engine;
class Sequence;
struct SequenceWait;
struct Services;
class Template;
// What a component class offers to layouts (describe.h); every component declares
// `static void Describe(Describer<Self>& d)`.
template <class C>
class Describer;

using SequenceId = std::uint64_t;

// A key typed on a desktop keyboard. The screens map keys onto taps (a letter taps the key that
// holds it, Backspace the last filled slot, Escape the back button, Enter a dialog's main button).
struct KeyPress {
    enum class Kind { Character, Backspace, Escape, Enter };
    Kind kind = Kind::Character;
    char32_t character = 0;
};

class Component {
  public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void Start() {}
    // A component without an Update of its own has nothing to do in a still frame: the engine
    // learns it the first time this one runs.
    virtual void Update(float /*deltaTime*/) { hasUpdate_ = false; }
    // Whether its Update may change something in the next frame. Only asked of a component that
    // has an Update of its own; one that merely watches for a flag set inside a frame, or waits
    // for a moment that has passed, says false then, so that a still screen can rest.
    virtual bool UpdateNeedsFrames() const { return true; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(Element& /*other*/) {}
    // Offered to the components of the topmost screen first; return true when handled.
    virtual bool OnKey(const KeyPress& /*key*/) { return false; }

    Element& element() const { return *element_; }
    Engine& engine() const;
    Services& services() const;
    // The app's model, as the engine hands it on.
    Game& game() const;

    // Runs the sequence (sequence.h) at once up to its first wait; it then resumes between frames. Throws
    // std::logic_error for a sequence of another component (start it on that one).
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    bool IsRunning(SequenceId id) const;
    std::size_t runningSequences() const;

    // Calls `method` on this component after `seconds` of game time.
    template <class C>
    void Invoke(void (C::*method)(), float seconds) {
        InvokeAfter([this, method] { (static_cast<C*>(this)->*method)(); }, seconds);
    }
    void InvokeAfter(std::function<void()> call, float seconds);
    void CancelInvoke();
    bool IsInvoking() const { return !delayed_.empty(); }

    bool started() const { return started_; }

    // A weak reference to this component, for Engine::Resolve.
    ComponentHandle handle() const { return ComponentHandle(alive_); }

    // Wraps a callback that arrives later from outside the frame (a fetched file, an ad event) so
    // that it does nothing once this component is destroyed or about to be.
    template <class F>
    auto WhileAlive(F callback) {
        return [alive = std::weak_ptr<Component* const>(alive_),
                callback = std::move(callback)](auto&&... arguments) mutable {
            const std::shared_ptr<Component* const> self = alive.lock();
            if (self && !(*self)->Ending()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

  private:
    friend class Engine;
    friend class Element;
    struct Running;  // a started sequence: component_sequences.h
    struct Delayed {
        double due;
        std::function<void()> call;
        std::uint64_t order = 0;  // calls added while due calls run wait for the next step
    };
    // Resumes one sequence and reports whether it has ended.
    bool Resume(Running& running);
    // Drops ended and stopped sequences that are not on the stack.
    void SweepSequences();
    Running* FindSequence(SequenceId id);
    const Running* FindSequence(SequenceId id) const;
    // Resumes the sequences that are due in the frame's sequence step, or at its end.
    void StepSequences(bool endOfFrame);
    // Resumes the sequence at `index`, then whatever waited for it to end.
    void ResumeAndFollow(std::size_t index);
    // Resumes sequence `id` if it still waits for sequence `awaited` of `awaitedOwner`, which ended.
    void ResumeAwaiting(SequenceId id, const Component& awaitedOwner, SequenceId awaited);
    // Whether the sequence a wait is for still runs (it ends with its own component).
    static bool AwaitedRunning(const SequenceWait& wait);
    // Destroyed, or its element goes at the end of the frame: nothing of it resumes any more.
    bool Ending() const;
    void RunDueDelayedCalls(double now);
    // Whether a sequence of its own waits on frames, or its Update has something to do: the next
    // frame may differ from this one.
    bool Moves() const;
    // Real seconds until the first of its sequences' waits on time and its delayed calls is due.
    std::optional<double> NextWaitDueIn() const;
    // End of life: OnDestroy, then sequences and delayed calls are dropped unresumed.
    void Finish();
    // Destroys the frames of its sequences and drops its delayed calls, unresumed; nothing can be
    // started on it afterwards. Whoever destroys the component calls it first.
    void EndSequencesAndDelayedCalls();

    Element* element_ = nullptr;
    // Shared with the callbacks of WhileAlive and with handles, which let go of it when it goes.
    std::shared_ptr<Component* const> alive_ = std::make_shared<Component* const>(this);
    bool awake_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool hasUpdate_ = true;  // until the default Update runs
    int resuming_ = 0;       // > 0 while one of its sequences runs, so none is freed under itself
    SequenceId lastSequenceId_ = 0;
    std::uint64_t lastInvokeOrder_ = 0;
    std::vector<Running> sequences_;
    std::vector<Delayed> delayed_;
};

}  // namespace quorp
