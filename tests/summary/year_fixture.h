/*
 * Builds test years by writing the listed highs, lows and precipitation into a fresh WeatherYear's
 * per-day arrays; unlisted days keep the values a fresh year holds. compare_of builds such a year
 * and passes it to compare_from_year under its own name.
 */
#pragma once
// Small years for the statistics tests: a year with a few days filled in, addressed by date.
#include <initializer_list>
#include <string>

#include "data/calendar.h"
#include "data/compare_year.h"
#include "data/weather_year.h"

namespace climora::test {

struct DayEntry {
    int month, day;
    std::string high, low;
    double prec = 0;
};

// Day of the year counted from 1: January 1 gives 1, and March 1 gives 61 in 2024 (31 + 29 days
// before it, plus 1) but 60 in 2023.
inline int day_index(int month, int day, int year) {
    return static_cast<int>(julian_day(month, day, year) - julian_day(1, 1, year)) + 1;
}

inline WeatherYear year_of(int year, std::initializer_list<DayEntry> entries, std::string name = "TEST") {
    WeatherYear data;
    data.set_year(year);
    data.file_name = std::move(name);
    for (const DayEntry& e : entries) {
        // The arrays are indexed by this 1-based day directly, and a later entry for the same date
        // overwrites an earlier one.
        const auto i = static_cast<std::size_t>(day_index(e.month, e.day, year));
        data.day_high[i] = e.high;
        data.day_low[i] = e.low;
        data.day_prec[i] = e.prec;
    }
    return data;
}

inline CompareYear compare_of(int year, std::initializer_list<DayEntry> entries, std::string name = "CMP") {
    return compare_from_year(year_of(year, entries), std::move(name));
}

}  // namespace climora::test
