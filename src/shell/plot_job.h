#pragma once
// What the plot jobs of the command line share (the pictures and the printouts of the plots): the period
// a --period name stands for, and the weather plots placed as the window would place them.
#include <optional>
#include <string>

#include "data/calendar.h"
#include "data/compare_year.h"
#include "data/weather_year.h"
#include "plots/period_stats.h"
#include "plots/plot_state.h"

namespace climora {

// The display period of a --period name: week, month, quarter or year.
std::optional<int> period_code(const std::string& name);

// Places the weather plots' period in state and takes its figures: without a cursor as the Weather Plots
// command does (ending today, from the one clock), with one as the Display button does (ending at the
// cursor day, the cursor on it). Nothing, with the reason in error, when the cursor day is not in the year.
std::optional<PeriodStats> place_weather_plots(const WeatherYear& year, const CompareYear& compare, int display_period,
                                               const std::optional<Date>& cursor, PlotState& state, std::string& error);

}  // namespace climora
