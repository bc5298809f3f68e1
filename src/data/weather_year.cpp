/*
 * Empties day records and keeps a year's span fields in step with file_year, also after taking
 * over a whole file's data.
 */
#include "data/weather_year.h"

#include <utility>

namespace climora {

void YearData::clear_days(int last_index) {
    for (int i = 1; i <= last_index && i <= max_day_index; ++i) {
        day_high[i].clear();
        day_low[i].clear();
        day_prec[i] = 0;
        day_note[i].clear();
    }
}

void WeatherYear::set_year(int year) {
    file_year = year;
    const YearSpan span = year_span(year);
    first_day = span.first_day;
    last_day = span.last_day;
    day_count = span.day_count;
}

void WeatherYear::take_data(YearData data) {
    const int year = data.file_year;
    // Assigning only the YearData part leaves the span fields stale until set_year runs.
    static_cast<YearData&>(*this) = std::move(data);
    set_year(year);
}

}  // namespace climora
