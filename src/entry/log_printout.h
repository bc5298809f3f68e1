#pragma once
#include <string>
#include <vector>

#include "data/weather_year.h"

namespace climora {

// The printed weather log as lines: each is printed and ended; a page_break line starts a new page.
std::vector<std::string> weather_log_lines(const WeatherYear& year);

}  // namespace climora
