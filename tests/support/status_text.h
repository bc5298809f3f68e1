#pragma once
// A test's view of a Status: the reason of a failure, or an empty text on success, so that one
// comparison checks both the outcome and the message, and a failure shows its reason.
#include <string>

#include "data/result.h"

namespace climora::test {

inline std::string reason_of(const Status& status) { return status ? std::string() : status.reason(); }

}  // namespace climora::test
