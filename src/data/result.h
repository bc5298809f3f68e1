#pragma once
// The outcome of an operation that can fail: its value, or the reason it failed, in words for the user.
// Reads and writes alike answer with it. Marked [[nodiscard]], so an outcome that nobody looks at does not
// compile quietly.
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <variant>

namespace climora {

struct Failure {
    std::string reason;
    // The errno of the system call that failed, taken at that call; 0 where no system call failed (a
    // refused file type, a damaged text).
    int error_number = 0;
    // The line of the input at fault, counted from 1, when a parser found the fault on one line; 0 otherwise.
    int line = 0;
};

// The failure of the system call just made on `what` (a path, "standard output"): the system's
// description after the name, and errno kept beside it. Call it straight after the failing call, before
// anything else can change errno.
inline Failure system_failure(const std::string& what) {
    const int error_number = errno;
    return Failure{what + ": " + std::strerror(error_number), error_number};
}

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : outcome_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return outcome_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<0>(outcome_); }
    T& value() & { return std::get<0>(outcome_); }
    T&& value() && { return std::get<0>(std::move(outcome_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T value_or(T fallback) const& { return ok() ? value() : std::move(fallback); }
    // Only for a failed outcome.
    const Failure& failure() const { return std::get<1>(outcome_); }
    const std::string& reason() const { return failure().reason; }
    int error_number() const { return failure().error_number; }

private:
    std::variant<T, Failure> outcome_;
};

// The value of an operation that gives nothing but its success.
struct Done {};
using Status = Result<Done>;

}  // namespace climora
