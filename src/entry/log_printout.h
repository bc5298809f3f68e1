#pragma once
#include <string>
#include <vector>

#include "data/weather_year.h"

namespace climora {

// How many pages the log of a year takes: 46 days a page.
int weather_log_pages(int day_count);

// The printed weather log as lines: each is printed and ended; a page_break line starts a new page.
// Every page has three empty lines, the banner with the page number, the file, the column header and
// up to 46 day lines.
std::vector<std::string> weather_log_lines(const WeatherYear& year);

}  // namespace climora
