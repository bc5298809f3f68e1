#pragma once
// climor35.ini: the four recent paths in double quotes, then the display period, one value a line,
// lines ended by CR LF.
#include <array>
#include <string>
#include <string_view>

#include "plots/period_stats.h"

namespace climora {

struct Settings {
    std::array<std::string, 4> recent_files{};
    DisplayPeriod display_period = DisplayPeriod::month;
    // False when the text ended early or held something unreadable; what was read before stays, and the
    // display period is then Month, as after any failure at start-up.
    bool complete = true;
};

Settings parse_settings(std::string_view text);
std::string settings_text(const std::array<std::string, 4>& recent_files, DisplayPeriod display_period);

}  // namespace climora
