#pragma once
// Monthly and year figures of the current year (set 1) and the compare year (set 2), which the summary
// table and the monthly summary plots show. Missing figures carry marks: -200 for no highest value, 200
// for no lowest value, 999 for no average. Precipitation figures are never missing.
#include <array>
#include <optional>

#include "data/calendar.h"
#include "data/compare_year.h"
#include "data/figure_marks.h"
#include "data/weather_year.h"

namespace climora {

inline constexpr double no_average = 999;

// The figure indexes 1-8: index = 3 x group + k, group 0 highs, 1 lows, 2 precipitation; k = 1 the
// largest, 2 the average (or total), 3 the smallest. The plots walk them by these numbers.
namespace figure {
inline constexpr int highest_high = 1, average_high = 2, lowest_high = 3, highest_low = 4, average_low = 5,
                     lowest_low = 6, wettest_day = 7, precip_total = 8;
}  // namespace figure

// One month of one data set.
struct MonthFigures {
    std::array<double, 9> value{0, no_highest, no_average, no_lowest, no_highest, no_average, no_lowest, 0, 0};
    // The counts behind the averages: an average exists only when its count is above 0.
    int high_count = 0;
    int low_count = 0;

    double operator[](int figure_index) const { return value[static_cast<std::size_t>(figure_index)]; }
};

// The whole year of one data set.
struct YearFigures {
    double high_sum = 0;
    double high_count = 0;
    double low_sum = 0;
    double low_count = 0;
    double highest_high = no_highest;
    double lowest_low = no_lowest;
    double wettest_day = 0;
    double precip_total = 0;
};

// The day values of one data set, addressed by that set's own day index.
struct DaySeries {
    const DayArray<std::string>& high;
    const DayArray<std::string>& low;
    const DayArray<double>& prec;
    int year;  // February follows this year
};

DaySeries current_series(const YearData& year);
DaySeries compare_series(const CompareYear& compare);

// The figures of one set: twelve months (index 1-12) and the year.
struct SetFigures {
    std::array<MonthFigures, 13> months{};
    YearFigures year;
};

SetFigures set_figures(const DaySeries& days);

// Derived for display. Each exists only when the counts it divides by are above 0.
std::optional<double> average_temperature(const MonthFigures& month);
std::optional<double> average_temperature(const YearFigures& year);
std::optional<double> average_high(const YearFigures& year);
std::optional<double> average_low(const YearFigures& year);

// The figures the monthly summary plots read.
struct MonthStats {
    std::array<SetFigures, 3> sets{};  // index 1 current year, 2 compare year (start values without one)
    bool with_compare = false;         // set 2 holds a loaded compare year
};

// The figures of both sets; set 2 keeps its start values when no compare year is loaded.
MonthStats month_stats(const YearData& year, const CompareYear& compare);

}  // namespace climora
