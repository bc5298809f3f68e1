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

// The eight figures of a month, numbered 1-8 as they always were: the highest, average and lowest of
// the highs, the same of the lows, then the wettest day and the precipitation total.
enum class Figure {
    highest_high = 1, average_high = 2, lowest_high = 3, highest_low = 4, average_low = 5, lowest_low = 6,
    wettest_day = 7, precip_total = 8,
};

// The three figures of one temperature group, the highs or the lows, largest first.
struct TemperatureGroup {
    Figure highest, average, lowest;
};
inline constexpr TemperatureGroup high_figures{Figure::highest_high, Figure::average_high, Figure::lowest_high};
inline constexpr TemperatureGroup low_figures{Figure::highest_low, Figure::average_low, Figure::lowest_low};

// One month of one data set.
struct MonthFigures {
    std::array<double, 9> value{0, no_highest, no_average, no_lowest, no_highest, no_average, no_lowest, 0, 0};
    // The counts behind the averages: an average exists only when its count is above 0.
    int high_count = 0;
    int low_count = 0;

    double operator[](Figure figure) const { return value[slot(figure)]; }
    double& operator[](Figure figure) { return value[slot(figure)]; }

private:
    static constexpr std::size_t slot(Figure figure) { return static_cast<std::size_t>(figure); }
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

    const MonthFigures& month(int m) const { return months[static_cast<std::size_t>(m)]; }
};

SetFigures set_figures(const DaySeries& days);

// Derived for display. Each exists only when the counts it divides by are above 0.
std::optional<double> average_temperature(const MonthFigures& month);
std::optional<double> average_temperature(const YearFigures& year);
std::optional<double> average_high(const YearFigures& year);
std::optional<double> average_low(const YearFigures& year);

// The two data sets: the current year, and the compare year drawn and listed beside it.
enum class DataSet { current = 1, compare = 2 };

// The figures the monthly summary plots read.
struct MonthStats {
    std::array<SetFigures, 3> sets{};  // index 1 current year, 2 compare year (start values without one)
    bool with_compare = false;         // set 2 holds a loaded compare year

    const SetFigures& of(DataSet set) const { return sets[static_cast<std::size_t>(set)]; }
    SetFigures& of(DataSet set) { return sets[static_cast<std::size_t>(set)]; }
};

// The figures of both sets; set 2 keeps its start values when no compare year is loaded.
MonthStats month_stats(const YearData& year, const CompareYear& compare);

}  // namespace climora
