#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence Flip() {
//       for (int step = 0; step < 30; ++step) { ...; co_await NextFrame{}; }
//       co_await WaitForSeconds{0.5f};
//   }
//   ... StartSequence(Flip());   // runs at once up to the first wait
//
// A sequence is a member function of the component it runs on (or a function whose first
// parameter is that component): the coroutine learns its owner from `*this`, and nothing else
// would say how long the things it refers to live. Lambdas are refused at compile time, since a
// lambda's captures live in the closure, which is gone after the first wait; parameters are
// copied into the frame, so pass what the sequence keeps by value, and elements and components
// that someone else may destroy as handles (handles.h).
//
// A sequence ends when its body returns, when it is stopped, or when its component goes (its
// element destroyed at the end of a frame, its subtree dropped, the engine torn down); its frame
// is destroyed then, before any member of the component is, and a stopped sequence is never
// resumed again. Sequences and delayed calls keep running while their element is inactive (only
// Update stops), and are not resumed once a destroy of it is pending.
//
// `co_await Other()` starts Other on the component it belongs to and resumes when Other has
// ended, in the same step. Other may belong to another component (`co_await star.Fly()`): it stays
// that component's sequence and ends with it, and the awaiting sequence then goes on; stopping
// the awaiting sequence stops what it awaits only on its own component. StartSequence refuses a
// sequence of another component.
//
// An exception escaping a sequence is a programming error: the engine rethrows it.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/handles.h"

namespace quorp {

class Component;

// What a coroutine returning Sequence takes first: the component it runs on.
template <class First>
concept SequenceOwner =
    std::is_lvalue_reference_v<First> && !std::is_const_v<std::remove_reference_t<First>> &&
    std::derived_from<std::remove_cvref_t<First>, Component>;

struct SequenceWait {
    enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until, Sequence };
    Kind kind = Kind::None;
    double until = 0;                 // GameTime / RealTime: resume when the clock reaches it
    std::int64_t afterFrame = 0;      // NextFrame: resume in a frame later than this one
    std::function<bool()> condition;  // Until
    ComponentHandle awaitedOwner;     // Sequence: resume once `sequence` of that component has ended
    std::uint64_t sequence = 0;
};

class [[nodiscard]] Sequence {
  public:
    struct promise_type {
        // Built from the coroutine's parameters, the first being the component it runs on (see
        // coroutine_traits below, which checks that). Deduced rather than taken as Component&,
        // to which some compilers fail to convert a member's `*this`.
        template <class Owner, class... Parameters>
        explicit promise_type(Owner&& self, Parameters&&...) : owner(&self) {}

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { exception = std::current_exception(); }

        Component* owner;
        std::uint64_t id = 0;  // on its owner, once started
        SequenceWait wait;
        // The sequence that awaits this one, resumed when this one ends.
        ComponentHandle awaitingOwner;
        std::uint64_t awaitingSequence = 0;
        std::exception_ptr exception;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    // Gives up ownership of the coroutine frame.
    Handle Release();

    // Awaiting a sequence inside another starts it on its own component and waits for its end.
    struct Awaiter {
        Sequence* child;
        bool await_ready() const noexcept { return child->done(); }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return Awaiter{this}; }
    Awaiter operator co_await() && { return Awaiter{this}; }

  private:
    Handle handle_;
};

// Waits N seconds of game time (slowed or sped up by Engine::timeScale).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

// Waits N seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's sequence step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes after this frame has been rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes in the first sequence step in which the condition holds (checked from the next frame on).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

// `co_await engine.FadeImage(...)` (or FadeText, FadeGroup) resumes once the fade (fade.h) has
// reached its target, has been replaced by another fade of the same opacity, or has gone with its
// element.
struct WaitForFade {
    std::weak_ptr<const bool> running;  // empty: no fade runs, nothing to wait for
    bool await_ready() const noexcept { return running.expired(); }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace quorp

// A coroutine returning Sequence must take its component first: `*this` of a member function, or
// the first parameter of a free function. A lambda's closure comes first instead and is refused
// here, where every compiler shows it.
template <class Owner, class... Parameters>
struct std::coroutine_traits<quorp::Sequence, Owner, Parameters...> {
    static_assert(quorp::SequenceOwner<Owner>,
                  "a Sequence is a non-const member function of the component it runs on (a lambda's "
                  "captures would be gone after its first wait)");
    using promise_type = quorp::Sequence::promise_type;
};

// A function without parameters has no component to run on: no promise type for it.
template <>
struct std::coroutine_traits<quorp::Sequence> {};
