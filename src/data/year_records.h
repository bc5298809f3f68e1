#pragma once
// Records: a year whose every day holds the extremes of the same calendar day over several years, so
// that laid over a year as its compare year it shows the days that reach a record.
#include <vector>

#include "data/weather_year.h"

namespace climora {

// The records of `years` as a year file of `year`, days matched by month and day (29 February of a
// leap `year` from the leap years). Each day holds the highest high and the lowest low (compared by
// their leading numbers, as the statistics read them, and written as the text of the year they come
// from) and the largest amount, and a note naming the year of each: "high 2012, low 2013, wet 2014".
// On a tie the earliest year holds the record. A day without highs, lows or any amount above 0 in
// every year leaves that part out; a day that no year has stays empty.
YearData year_records(const std::vector<YearData>& years, int year);

}  // namespace climora
