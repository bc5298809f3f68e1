#pragma once
// The one source of "today". CLIMORA_TODAY=YYYY-MM-DD overrides the system date, so tests, screenshots
// and command-line output can be reproduced.
#include <optional>
#include <string_view>

#include "data/calendar.h"

namespace climora {

// Parses YYYY-MM-DD; nothing for any other text or an impossible date.
std::optional<Date> parse_iso_date(std::string_view text);

// CLIMORA_TODAY when it holds a valid date, else the system's local date.
Date today();

}  // namespace climora
