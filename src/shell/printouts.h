#pragma once
// The text printouts, as lines: each is printed and ended; a page_break line starts a new page.
#include <string>
#include <vector>

#include "data/compare_year.h"
#include "data/weather_year.h"

namespace climora {

// The weather log: 46 days a page under the banner.
std::vector<std::string> weather_log_lines(const WeatherYear& year);
// The monthly summary table, one page, with the compare year when one is loaded.
std::vector<std::string> summary_table_lines(const WeatherYear& year, const CompareYear& compare);

}  // namespace climora
