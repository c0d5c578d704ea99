#pragma once
// Errors as values at the boundaries: a Result holds either a value or an Error with a message
// written for a person ("save.dat: truncated at byte 312").
#include <string>
#include <utility>
#include <variant>

namespace quorp {

struct Error {
    std::string message;
};

template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    const Error& error() const { return std::get<1>(state_); }

  private:
    std::variant<T, Error> state_;
};

// For operations that produce nothing but may fail.
struct Ok {};
using Status = Result<Ok>;

inline Error Fail(std::string message) {
    return Error{std::move(message)};
}

}  // namespace quorp

// QUORP_TRY(name, expression) declares `name` as the Result (or Status) of `expression` and returns
// its Error from the enclosing function when it failed. Passing an error up is the check after
// nearly every call at a boundary; only a macro can return from the caller.
// The expression is variadic so that a comma inside template arguments stays part of it.
#define QUORP_TRY(name, ...)   \
    auto name = (__VA_ARGS__); \
    if (!name) return name.error()
