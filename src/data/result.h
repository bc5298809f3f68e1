#pragma once
// The outcome of an operation that can fail: its value, or the reason it failed, in words for the user.
// Marked [[nodiscard]], so an outcome that nobody looks at does not compile quietly.
#include <string>
#include <utility>
#include <variant>

namespace climora {

struct Failure {
    std::string reason;
};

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
    const T* operator->() const { return &value(); }
    // Only for a failed outcome.
    const std::string& reason() const { return std::get<1>(outcome_).reason; }

private:
    std::variant<T, Failure> outcome_;
};

// The value of an operation that gives nothing but its success.
struct Done {};
using Status = Result<Done>;

}  // namespace climora
