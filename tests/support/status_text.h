#pragma once
// A test's view of a Result: the reason of a failure, or an empty text on success, so that one
// comparison checks both the outcome and the message, and a failure shows its reason.
#include <string>

#include "data/result.h"

namespace climora::test {

template <typename T>
std::string reason_of(const Result<T>& result) {
    return result ? std::string() : result.reason();
}

}  // namespace climora::test
