#pragma once
// Normals: a year whose every day holds the mean of the same calendar day over several years, so that
// laid over a year as its compare year it shows that year's departures from normal.
#include <vector>

#include "data/weather_year.h"

namespace climora {

// The normals of `years` as a year file of `year`. Days are matched by month and day, not by day index,
// so a leap year among them does not shift March; 29 February of a leap `year` is the mean of the years
// that have one. The high and the low are the means, written with one decimal, of the years that have a
// value (their texts read by their leading number, as the statistics read them) and stay empty when none
// has; the precipitation is the mean over all those years, missing amounts being none, in hundredths;
// the note says how many years went into the day. A day that no year has stays empty.
YearData year_normals(const std::vector<YearData>& years, int year);

}  // namespace climora
