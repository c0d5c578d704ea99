#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence Flip() {
//       for (int step = 0; step < 30; ++step) { ...; co_await NextFrame{}; }
//       co_await WaitForSeconds{0.5f};
//   }
//   ... StartSequence(Flip());   // runs at once up to the first wait
//
// A sequence ends when its body returns, when it is stopped, or when its element is destroyed;
// a stopped sequence is never resumed again. `co_await Other()` runs another sequence of the same
// component and resumes when it has finished. Sequences and delayed calls keep running while their
// element is inactive (only Update stops), and are not resumed once a destroy of it is pending.
// An exception escaping a sequence is a programming error: the engine rethrows it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace quorp {

class Component;

struct SequenceWait {
    enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until, Sequence };
    Kind kind = Kind::None;
    double until = 0;                 // GameTime / RealTime: resume when the clock reaches it
    std::int64_t afterFrame = 0;      // NextFrame: resume in a frame later than this one
    std::function<bool()> condition;  // Until
    std::uint64_t sequence = 0;       // Sequence: resume once that one has ended
};

class [[nodiscard]] Sequence {
  public:
    struct promise_type {
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { exception = std::current_exception(); }

        Component* owner = nullptr;  // set by StartSequence
        SequenceWait wait;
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

    // Awaiting a sequence inside another runs it on the same component and waits for its end.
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

}  // namespace quorp
