#pragma once
#include <string>
#include <vector>

#include "data/compare_year.h"
#include "data/weather_year.h"

namespace climora {

// The printed monthly summary table as lines (one page), with the compare year when one is loaded.
std::vector<std::string> summary_table_lines(const WeatherYear& year, const CompareYear& compare);

}  // namespace climora
