#pragma once
// The printed plots: two pages, temperature then precipitation, each a black line drawing of what the
// plot screen shows turned a quarter turn, so time runs down the page and values across it. The page is
// a grid of 85 x 60 units; values map onto x 17.5-75.5 by the scales the screen drew last, days or months
// onto y 8.5-52.5. The compare year is told apart by thin dashed lines. The caller ends the document.
#include <string>
#include <vector>

#include "data/compare_year.h"
#include "data/weather_year.h"
#include "platform/printer.h"
#include "plots/period_stats.h"
#include "plots/plot_state.h"
#include "summary/month_stats.h"

namespace climora {

// A text printed at the left of the page, its top-left corner at (4, top) in page units.
struct TimeLabel {
    std::string text;
    double top;
    friend bool operator==(const TimeLabel&, const TimeLabel&) = default;
};

// The date labels of a period: one a day for a week, otherwise ten at even fractions of the period,
// each as "Mmm dd, yyyy" (the day padded to two places, so all line up).
std::vector<TimeLabel> period_time_labels(long first_day, int period_first, int period_last);
// The full month names, one every four units.
std::vector<TimeLabel> month_time_labels();

// The weather plots of the period in state: the daily highs and lows as curves from each set's first to
// its last day with data, bridging days without; the daily precipitation as bars.
void print_weather_plots(Printer& printer, const WeatherYear& year, const CompareYear& compare,
                         const PlotState& state, const PeriodStats& period);

// The monthly summary plots: per month and set the high and low ranges with their averages joined by
// a line, the precipitation total as a bar with a circle at the wettest day; with a compare year the
// current year's marks stand a little above the month and the compare year's a little below.
void print_summary_plots(Printer& printer, const WeatherYear& year, const CompareYear& compare,
                         const PlotState& state, const MonthStats& stats);

}  // namespace climora
