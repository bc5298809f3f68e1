#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/compare_year.h"
#include "data/weather_year.h"
#include "summary/summary_table.h"

namespace climora {

// The printed monthly summary table as lines (one page, fixed-width columns), with the compare year
// beside the current one when one is loaded, or the differences in place of both as the view says.
std::vector<std::string> summary_table_lines(const WeatherYear& year, const CompareYear& compare,
                                             TableView view = TableView::side_by_side);

// Writes text into row so that its last character lands on position end (counted from 1), writing at
// most width characters: a longer text starts that much further left and loses its last characters.
// Positions outside the row are dropped.
void put_field(std::string& row, int end, int width, std::string_view text);

}  // namespace climora
