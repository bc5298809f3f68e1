#pragma once
// The one source of "today". CLIMORA_TODAY=YYYY-MM-DD overrides the system date, so tests, screenshots
// and command-line output can be reproduced.
#include "data/calendar.h"

namespace climora {

// CLIMORA_TODAY when it holds a valid date, else the system's local date.
Date today();

}  // namespace climora
