#pragma once
// Years laid over one another by calendar day, for the years made of many (normals, records): days are
// matched by month and day, not by day index, so a leap year among them does not shift March.
#include <cstddef>
#include <functional>
#include <vector>

#include "data/weather_year.h"

namespace climora {

// One year's entry of a calendar day: the year, and the day index of that day in it.
struct DayOfYear {
    const YearData* year;
    std::size_t index;
};

// A year file of `year` made day by day: for every day of it, `fill` gets the entries of that calendar
// day in the years that have it (29 February only in leap years), in the order of `years`, and writes
// day index `day` of the result. A day that no year has is left empty and `fill` is not called.
using FillDay = std::function<void(const std::vector<DayOfYear>& entries, YearData& result, std::size_t day)>;
YearData year_by_calendar_day(const std::vector<YearData>& years, int year, const FillDay& fill);

}  // namespace climora
