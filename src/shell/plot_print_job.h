#pragma once
// Printing the plots without a window: the weather plots of a period, or the monthly summary plots, as
// the Print button of their screen would print them.
#include <string>

#include "data/compare_year.h"
#include "data/weather_year.h"
#include "platform/printer.h"

namespace climora {

struct PlotPrintJob {
    std::string kind;    // "plots" or "summary-plots"
    std::string period;  // week, month (the default), quarter or year; weather plots only
    std::string cursor;  // YYYY-MM-DD: the period ends on this day and the cursor stands on it
};

bool is_plot_print_kind(const std::string& kind);

// What a plot printout draws, or why the request cannot be met (an unknown period, a cursor outside
// the year).
struct PlotDrawing {
    PrintRoutine draw;
    std::string refusal;
};

// Places the plots as the screen would on opening (the period ending today, CLIMORA_TODAY honoured) or
// on the cursor day, and chooses the scales the screen would draw. The drawing reads year and compare,
// which must outlive it.
PlotDrawing plot_print_drawing(const PlotPrintJob& job, const WeatherYear& year, const CompareYear& compare);

}  // namespace climora
