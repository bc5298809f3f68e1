#pragma once
// climor35.ini: the four recent paths in double quotes, then the display period, one value a line,
// lines ended by CR LF; a sixth line, when the user set one, holds the spike size of the quality check
// (a spike of 20 means something else in degrees Fahrenheit than in Celsius).
#include <array>
#include <string>
#include <string_view>

#include "data/year_check.h"
#include "data/result.h"
#include "plots/period_stats.h"

namespace climora {

struct Settings {
    std::array<std::string, 4> recent_files{};
    DisplayPeriod display_period = DisplayPeriod::month;
    double spike = default_spike;
    // False when the text ended early or held something unreadable; what was read before stays, and the
    // display period is then Month, as after any failure at start-up.
    bool complete = true;
};

// Reads the file's text. A recent-file entry that is no plausible path (it holds a control character, or
// is as long as the system's path limit) is read as a place not in use.
Settings parse_settings(std::string_view text);
// Reads and parses the file. A failure (the file may simply not exist yet) says why it could not be read.
Result<Settings> read_settings_file(const std::string& path);
// The spike line is written only when it differs from the default, so a file the user never changed
// keeps the five lines every older version reads.
std::string settings_text(const std::array<std::string, 4>& recent_files, DisplayPeriod display_period,
                          double spike = default_spike);

}  // namespace climora
